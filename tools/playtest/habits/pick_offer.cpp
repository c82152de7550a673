/*
 * Ranks the items and perks on offer by rarity order and taps the best, or tries the skip button
 * when nothing has a rarity.
 */
#include "engine/scene/scene_object.h"
#include "framework/rarity/rarity_so.h"
#include "game/claw/mox_item.h"
#include "game/menus/item_picker_view.h"
#include "game/perks/views/player_perks_view.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

using namespace Korvane;

namespace {

/// None for a button that offers neither an item nor a perk.
Ref<RaritySO> RarityOnOffer(const SceneObject& button) {
    if (const Ref<ItemPickerView> item = button.GetInParents<ItemPickerView>()) return item->Item()->Rarity;
    const Ref<SelectablePerkView> perk = button.GetInParents<SelectablePerkView>();
    // A perk inside a PlayerPerksView is no offer, and a tap on it would pick nothing.
    return perk && !button.GetInParents<PlayerPerksView>() ? perk->Perk.Rarity() : nullptr;
}

}  // namespace

bool PickOffer(Driver& driver) {
    const std::vector<Target> targets = Targets();
    const Target* best = nullptr;
    int bestRank = 0;
    for (const Target& target : targets) {
        const Ref<RaritySO> rarity = RarityOnOffer(*target.object);
        // Without `best` in the test, a first offer of order 0 would be lost to the initial rank.
        // Equal ranks keep the earlier one: 2, 3, 3 gives the first 3.
        if (!rarity || (best && rarity->Order <= bestRank)) continue;
        best = &target;
        bestRank = rarity->Order;
    }
    if (!best) return TapFirstOf(driver, {"Pick/Skip"});
    driver.Tap(best->centre);
    return true;
}

}  // namespace Playtest::Habits
