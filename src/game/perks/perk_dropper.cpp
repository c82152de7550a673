#include "game/perks/perk_dropper.h"

#include "framework/tools/singleton.h"
#include "game/perks/perk_system.h"

namespace Korvane {

std::vector<Ref<PerkSO>> PerkDropper::Dropper::GetDropables() const {
    // A perk that is not unique can be in the pool twice, but one draw never offers it twice.
    OrderedSet<Ref<PerkSO>> distinct;
    for (const Ref<PerkSO>& perk : Singleton::Get<PerkSystem>()->GetDropablePerks()) distinct.Add(perk);
    return distinct.Values();
}

Ref<RaritySO> PerkDropper::Dropper::GetDropableRarity(const Ref<PerkSO>& perk) const { return perk->Rarity; }

}  // namespace Korvane
