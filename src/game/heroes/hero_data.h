#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Korvane {

class Claw;
class MoxItem;
class PerkSO;
class Stats;

/// What a hero starts a run with at its present level. The items and claws are templates.
struct HeroData {
    /// 0 while it is locked.
    int Level = 0;
    /// The table of the hero's own `HeroSO`, which carries the modifiers of its upgrades.
    Ref<Korvane::Stats> Stats;
    std::vector<Ref<MoxItem>> StarterItems;
    std::vector<Ref<PerkSO>> PerkPool;
    std::vector<Ref<PerkSO>> StarterPerks;
    std::vector<Ref<Claw>> ClawMachines;
};

}  // namespace Korvane
