#include "engine/data/types.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/heroes/hero_upgrade_so.h"

namespace Korvane {

void RegisterHeroes(Types& types) {
    types.Add<HeroSO>();
    types.Add<HeroUpgradeSO>();
    types.Add<HeroSystem>().Order(-1);
}

}  // namespace Korvane
