/*
 * Adds the HUD's views, popups and components to the engine's Types, with one call for each class.
 */
#include "engine/data/types.h"
#include "game/hud/action_view.h"
#include "game/hud/block_view.h"
#include "game/hud/boss_entry.h"
#include "game/hud/claw_counter_view.h"
#include "game/hud/cta_view.h"
#include "game/hud/currency_dropper.h"
#include "game/hud/current_wave_ui.h"
#include "game/hud/enemy_view.h"
#include "game/hud/fight_steps_view.h"
#include "game/hud/info_popups.h"
#include "game/hud/information_popup.h"
#include "game/hud/item_popup_view.h"
#include "game/hud/mox_item_view.h"
#include "game/hud/on_turn_changed.h"
#include "game/hud/open_enemy_info.h"
#include "game/hud/player_items_view.h"
#include "game/hud/player_stats_view.h"

namespace Korvane {

void RegisterHud(Types& types) {
    types.Add<ActionView>();
    types.Add<BlockView>();
    types.Add<BossEntry>();
    types.Add<ClawCounterView>();
    types.Add<CTAView>();
    types.Add<CurrencyDropper>();
    types.Add<CurrentWaveUI>();
    // This class and the next have no include named after them; their declarations come in through
    // the headers above.
    types.Add<EffectInfoView>();
    types.Add<EnemyActionInfoView>();
    types.Add<EnemyInfoPopup>();
    types.Add<EnemyView>();
    types.Add<FightStepsView>();
    types.Add<InformationPopup>();
    types.Add<ItemCounterView>();
    types.Add<ItemInfoPopup>();
    types.Add<ItemPopupView>();
    types.Add<MoxItemView>();
    types.Add<OnTurnChanged>();
    types.Add<OpenEnemyInfo>();
    types.Add<PlayerItemsView>();
    types.Add<PlayerStatsView>();
}

}  // namespace Korvane
