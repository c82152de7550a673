/*
 * Registers the perk assets, components, behaviours and views with the type registry.
 */
#include "engine/data/types.h"
#include "game/perks/perk_dropper.h"
#include "game/perks/perk_system.h"
#include "game/perks/perk_system_saver.h"
#include "game/perks/views/buyable_perk.h"
#include "game/perks/views/menu_perk_selection.h"
#include "game/perks/views/perk_selector_view.h"
#include "game/perks/views/perk_view.h"
#include "game/perks/views/player_perks_view.h"

namespace Korvane {

// Defined in behaviours/register.cpp and declared by hand, so the two signatures must be kept the
// same.
void RegisterPerkBehaviours(Types& types);

void RegisterPerks(Types& types) {
    types.Add<PerkSO>();
    types.Add<PerkFamilySO>();
    // Its OnWake sets the singleton that PerkSystemSaver::OnEnable uses without a null check, so
    // the system must wake before that.
    types.Add<PerkSystem>().Order(-5);
    types.Add<PerkSystemSaver>();
    types.Add<PerkDropper>();
    RegisterPerkBehaviours(types);

    types.Add<StarUI>();
    types.Add<PerkView>();
    types.Add<PerkPopup>();
    types.Add<SelectablePerkView>();
    types.Add<SelectablePerk>();
    types.Add<BuyablePerk>();
    types.Add<PerkSelectorView>();
    types.Add<PlayerPerksView>();
    types.Add<MenuPerkSelection>();
}

}  // namespace Korvane
