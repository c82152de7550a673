/*
 * Registers `Upgrader` with order -1 and gives `Upgrade` and `Unlock` their text names.
 */
#include "engine/data/types.h"
#include "framework/upgrades/upgrader.h"

namespace Korvane {

void RegisterUpgrades(Types& types) {
    types.Add<Upgrader>().Order(-1);
    types.Operation("Upgrader.Upgrade", &Upgrader::Upgrade);
    types.Operation("Upgrader.Unlock", &Upgrader::Unlock);
}

}  // namespace Korvane
