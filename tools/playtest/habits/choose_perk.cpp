/*
 * Taps the perk with the highest rarity order among the targets inside a perk selector, or returns
 * false when there is none.
 */
#include <algorithm>

#include "framework/rarity/rarity_so.h"
#include "game/perks/views/perk_selector_view.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

using namespace Korvane;

bool ChoosePerk(Driver& driver) {
    std::vector<Target> offers = Targets();
    std::erase_if(offers, [](const Target& target) {
        return !target.object->GetInParents<PerkSelectorView>() || !target.object->GetInParents<SelectablePerkView>();
    });
    if (offers.empty()) return false;

    const auto rank = [](const Target& offer) {
        return offer.object->GetInParents<SelectablePerkView>()->Perk.Rarity()->Order;
    };
    // Needs at least one offer, hence the return above. Of equal ranks, as in 1, 3, 3, the first
    // is taken.
    driver.Tap(std::ranges::max(offers, {}, rank).centre);
    return true;
}

}  // namespace Playtest::Habits
