#include "engine/data/types.h"
#include "game/perks/perk_dropper.h"
#include "game/perks/perk_system.h"
#include "game/perks/perk_system_saver.h"

namespace Korvane {

void RegisterPerks(Types& types) {
    types.Add<PerkSO>();
    types.Add<PerkFamilySO>();
    types.Add<PerkSystem>().Order(-5);
    types.Add<PerkSystemSaver>();
    types.Add<PerkDropper>();
}

}  // namespace Korvane
