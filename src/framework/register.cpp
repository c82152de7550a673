/*
 * Passes one type table through the registration function of each framework folder, so that
 * callers need a single entry point.
 */
#include "framework/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterRealtime(Types& types);
void RegisterCamera(Types& types);
void RegisterBehaviours(Types& types);
void RegisterTools(Types& types);
void RegisterStats(Types& types);
void RegisterRarity(Types& types);
void RegisterUpgrades(Types& types);
void RegisterViews(Types& types);
void RegisterWidgets(Types& types);
void RegisterScroll(Types& types);
void RegisterSound(Types& types);

// A new folder needs both a declaration above and a call here: with the declaration alone the
// program still links, but the folder's types stay unknown.
void RegisterFramework(Types& types) {
    RegisterRealtime(types);
    RegisterCamera(types);
    RegisterBehaviours(types);
    RegisterTools(types);
    RegisterStats(types);
    RegisterRarity(types);
    RegisterUpgrades(types);
    RegisterScroll(types);
    RegisterSound(types);
    RegisterWidgets(types);
    RegisterViews(types);
}

}  // namespace Korvane
