/*
 * Registers the assets, records and components of the talent track.
 */
#include "engine/data/types.h"
#include "game/talents/linear_talent_tree.h"
#include "game/talents/notify_can_buy_talent.h"
#include "game/talents/talent.h"
#include "game/talents/views/linear_talent_tree_view.h"
#include "game/talents/views/talent_view.h"

namespace Korvane {

void RegisterTalents(Types& types) {
    types.Add<TalentSO>();
    types.Add<PlayerTalent>();
    types.Add<PlayerTalentTree>();
    types.Add<TalentView>();
    types.Add<LinearTalentTreeView>();
    // Its `OnWake` needs the singleton that `PlayerTalentTree` sets in its own, so their order
    // matters.
    types.Add<NotifyCanBuyTalent>().Order(1);
}

}  // namespace Korvane
