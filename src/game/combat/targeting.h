#pragma once

#include "engine/core/enum_names.h"

namespace Korvane {

/// Whom an action reaches, as seen by the fighter for whom it runs. "LowestHP" means the most health missing.
enum class Targeting {
    Self,
    ClosestEnemy,
    FurthestEnemy,
    AllEnemies,
    ClosestAlly,
    FurthestAlly,
    AllAlly,
    LowestHPEnemy,
    LowestHPAlly
};
ENUM_NAMES(Targeting, Self, ClosestEnemy, FurthestEnemy, AllEnemies, ClosestAlly, FurthestAlly, AllAlly, LowestHPEnemy,
           LowestHPAlly);

}  // namespace Korvane
