/*
 * Adds the debug types to the type registry and publishes the panel toggle under a string name.
 */
#include "engine/data/types.h"
#include "game/debug/cheat_pages.h"
#include "game/debug/debug_mode.h"

namespace Korvane {

void RegisterDebug(Types& types) {
    types.Add<DebugMode>();
    types.Operation("DebugMode.ToggleDebugPanel", &DebugMode::ToggleDebugPanel);
    types.Add<KorvaneCurrencies>();
    types.Add<KorvaneDebugger>();
}

}  // namespace Korvane
