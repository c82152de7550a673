/*
 * Makes the economy's components, data records and price formulas known to the engine's type
 * registry, in one call that groups them by currency, price, button and reward. Two methods are
 * also registered as operations, under text names.
 */
#include "engine/data/types.h"
#include "game/economy/buyable_upgrade.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_view.h"
#include "game/economy/hero_rewards.h"
#include "game/economy/price_level.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/currency_button.h"
#include "game/economy/views/currency_price_view.h"
#include "game/economy/views/hero_reward_popup.h"
#include "game/economy/views/priced_buttons.h"
#include "game/economy/views/reward_popup.h"
#include "game/economy/views/reward_view.h"

namespace Korvane {

void RegisterEconomy(Types& types) {
    types.Add<CurrencySO>();
    // The only type here that is given an explicit order.
    types.Add<CurrencyManager>().Order(-1);
    types.Add<CurrencyView>();

    types.Add<FlatPrice>();
    types.Add<LinearPrice>();
    // Inherits `Describe` from `LinearPrice`, so both have the same fields and only the registered
    // type tells the two formulas apart.
    types.Add<LevelPricePlusFlat>();
    types.Add<ExpoPrice>();
    types.Add<CurvedPrice>();
    types.Add<DefinedPrice>();
    types.Add<EquipmentDrop>();

    types.Add<BuyableUpgrade>();
    // The name is plain text, so renaming the method does not change it.
    types.Operation("BuyableUpgrade.Buy", &BuyableUpgrade::Buy);
    types.Add<CurrencyButton>();
    types.Add<CurrencyPriceView>();
    types.Add<FallbackCurrencyButton>();
    types.Add<FlatCB>();
    types.Add<Refresh>();
    types.Operation("Refresh.Reset", &Refresh::Reset);

    types.Add<CurrencyReward>();
    types.Add<HeroReward>();
    types.Add<RandomHeroFragmentReward>();
    types.Add<RewardManager>();
    types.Add<HeroRewardPopup>();
    types.Add<HeroRewardView>();
    types.Add<ItemView>();
    types.Add<RewardPopup>();
    types.Add<RewardView>();
    types.Add<SelectableRewardView>();
}

}  // namespace Korvane
