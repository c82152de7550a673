/*
 * Gathers the registration functions of the game's folders behind a single entry point, which
 * passes the same type registry to each in turn. The functions are declared here by hand instead
 * of coming from headers, so their signatures must match the definitions exactly or the program
 * will not link.
 */
#include "game/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterEconomy(Types& types);
void RegisterAnalytics(Types& types);
void RegisterShop(Types& types);
void RegisterOffers(Types& types);
void RegisterClaw(Types& types);
void RegisterCombat(Types& types);
void RegisterEffects(Types& types);
void RegisterHud(Types& types);
void RegisterMenus(Types& types);
void RegisterHeroes(Types& types);
void RegisterEquipment(Types& types);
void RegisterPachinko(Types& types);
void RegisterDaily(Types& types);
void RegisterPerks(Types& types);
void RegisterRun(Types& types);
void RegisterTalents(Types& types);
void RegisterCollection(Types& types);
void RegisterHome(Types& types);
void RegisterDebug(Types& types);
void RegisterFeatures(Types& types);
void RegisterTutorials(Types& types);

void RegisterGame(Types& types) {
    // A new folder needs a declaration above and a call here. With the declaration alone the
    // program still builds, but this function leaves that folder's types out.
    RegisterEconomy(types);
    RegisterAnalytics(types);
    RegisterShop(types);
    RegisterOffers(types);
    RegisterClaw(types);
    RegisterCombat(types);
    RegisterEffects(types);
    RegisterHud(types);
    RegisterMenus(types);
    RegisterHeroes(types);
    RegisterEquipment(types);
    RegisterPachinko(types);
    RegisterDaily(types);
    RegisterPerks(types);
    RegisterRun(types);
    RegisterTalents(types);
    RegisterCollection(types);
    RegisterHome(types);
    RegisterDebug(types);
    RegisterFeatures(types);
    RegisterTutorials(types);
}

}  // namespace Korvane
