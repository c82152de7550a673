/*
 * Makes the daily game's classes known to the type registry, with order -1 for DailyMinigame and
 * none given for the others.
 */
#include "engine/data/types.h"
#include "game/daily/daily_minigame.h"
#include "game/daily/pachinko_minigame.h"
#include "game/daily/views/daily_minigame_view.h"
#include "game/daily/views/menu_dailyminigame.h"

namespace Korvane {

void RegisterDaily(Types& types) {
    types.Add<DailyMinigame>().Order(-1);
    types.Add<PachinkoMinigame>();
    types.Add<MenuDailyminigame>();
    types.Add<DailyMinigameView>();
}

}  // namespace Korvane
