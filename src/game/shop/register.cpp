/*
 * Registers the types of the shop, and the operations that go by a string name. `RegisterShop` is
 * the single entry point and splits the work into purchases, chests, gifts and the reward track. A
 * new shop type belongs in the group it works with.
 */
#include "engine/data/types.h"
#include "game/shop/chest_so.h"
#include "game/shop/chest_visual.h"
#include "game/shop/gdpr_button.h"
#include "game/shop/iap_button.h"
#include "game/shop/iap_restore.h"
#include "game/shop/limited_rv.h"
#include "game/shop/main_story_reward_steps.h"
#include "game/shop/plexaro_iap.h"
#include "game/shop/realtime_reward.h"
#include "game/shop/rv_button.h"
#include "game/shop/shop_reward.h"
#include "game/shop/views/chest_view.h"
#include "game/shop/views/daily_free_gift_view.h"
#include "game/shop/views/hero_for_sale.h"
#include "game/shop/views/menu_shop.h"
#include "game/shop/views/reward_step_view.h"
#include "game/shop/views/reward_steps_view.h"
#include "game/shop/views/shop_chest.h"
#include "game/shop/views/timer_button.h"

namespace Korvane {

namespace {

void RegisterPurchases(Types& types) {
    types.Add<IAPSettings>();
    // The only type here that is given an explicit order. Its `OnWake` sets the singleton that
    // `BlockRaycast` looks up and makes it the store's delegate.
    types.Add<PlexaroIAP>().Order(-1);
    types.Add<IAPButton>();
    types.Add<IAPRestore>();
    types.Add<GDPRButton>();
    types.Add<RVButton>();
    types.Add<LimitedRV>();

    types.Add<IAPReward>();
    types.Add<PaidReward>();
    types.Add<RvReward>();
    // The three operations are registered on the base `ShopReward`, which has no entry of its own
    // in this list. The name is a plain string, so the compiler won't notice if it and the method
    // drift apart.
    types.Operation("ShopReward.OnPurchaseUpdate", &ShopReward::OnPurchaseUpdate);
    types.Operation("ShopReward.Claim", &ShopReward::Claim);
    types.Operation("ShopReward.SetSubplacement", &ShopReward::SetSubplacement);

    types.Add<MenuShop>();
    types.Add<HeroForSale>();
}

void RegisterChests(Types& types) {
    types.Add<ChestSO>();
    types.Add<RewardDrop>();
    types.Add<ChestManager>();
    types.Add<ChestOpeningPopup>();
    types.Add<ChestVisual>();
    types.Add<ChestView>();
    types.Operation("ChestView.Open", &ChestView::Open);
    types.Add<BuyableChestView>();
    types.Operation("BuyableChestView.OnBuy", &BuyableChestView::OnBuy);
    types.Add<ShopChest>();
    types.Add<QuenmarChest>();
}

void RegisterGifts(Types& types) {
    // `RealtimeReward`, the base of this gift, is not registered itself. `DailyFreeGold` is only a
    // countdown and holds no rewards.
    types.Add<DailyFreeGift>();
    types.Add<DailyFreeGiftView>();
    types.Add<DailyFreeGold>();
    types.Add<TimerButton>();
    types.Operation("TimerButton.OnClick", &TimerButton::OnClick);
    types.Add<RealtimeTimerButton>();
}

// `RewardStep` has no entry, because the steps are plain objects that a behaviour builds in
// `GenerateSteps`.
void RegisterRewardTrack(Types& types) {
    types.Add<RewardSteps>();
    types.Add<MainStoryRewardSteps>();
    types.Add<RewardStepsView>();
    types.Add<RewardStepView>();
}

}  // namespace

void RegisterShop(Types& types) {
    RegisterPurchases(types);
    RegisterChests(types);
    RegisterGifts(types);
    RegisterRewardTrack(types);
}

}  // namespace Korvane
