/*
 * Names the places a transaction can be reported from.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Korvane {

/// The place in the game where a transaction happened.
enum class PlacementType {
    MenuHome,
    MenuHero,
    MenuCollection,
    MenuShop,
    MenuUpgrade,
    MenuPerkSelection,
    MenuItemSelection,
    Gameplay,
    MenuWin,
    MenuPachinko,
    DailyMinigame,
    MenuEquipment,
    MenuChestOpenning,
};
// Repeats the list above, so a new value goes into both. `Trade` sends the name as the placement,
// and a renamed value changes what is reported.
ENUM_NAMES(PlacementType, MenuHome, MenuHero, MenuCollection, MenuShop, MenuUpgrade, MenuPerkSelection,
           MenuItemSelection, Gameplay, MenuWin, MenuPachinko, DailyMinigame, MenuEquipment, MenuChestOpenning);

}  // namespace Korvane
