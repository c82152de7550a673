/*
 * Activates the perk through the PerkSystem singleton, which takes its own copy.
 */
#include "game/perks/perk_instance.h"

#include "framework/tools/singleton.h"
#include "game/perks/perk_system.h"

namespace Korvane {

void PerkInstance::Activate() const { Singleton::Get<PerkSystem>()->Activate(*this); }

}  // namespace Korvane
