#include "engine/scene/scene_object.h"
#include "framework/rarity/rarity_so.h"
#include "game/claw/mox_item.h"
#include "game/menus/item_picker_view.h"
#include "playtest/driver.h"
#include "playtest/habits/habits.h"
#include "playtest/targets.h"

namespace Playtest::Habits {

using namespace Korvane;

bool PickOffer(Driver& driver) {
    const std::vector<Target> targets = Targets();
    const Target* best = nullptr;
    int bestRank = 0;
    for (const Target& target : targets) {
        const Ref<ItemPickerView> offer = target.object->GetInParents<ItemPickerView>();
        if (!offer || (best && offer->Item()->Rarity->Order <= bestRank)) continue;
        best = &target;
        bestRank = offer->Item()->Rarity->Order;
    }
    if (!best) return TapFirstOf(driver, {"Pick/Offers/offer/Card", "Pick/Offers/offer[0]/Card", "Pick/Skip"});
    driver.Tap(best->centre);
    return true;
}

}  // namespace Playtest::Habits
