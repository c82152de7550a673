/*
 * Adds the hero assets, the roster and the components of the hero views to `types`.
 */
#include "engine/data/types.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/heroes/hero_upgrade_so.h"
#include "game/heroes/views/hero_badges.h"
#include "game/heroes/views/hero_picker.h"
#include "game/heroes/views/hero_rows.h"
#include "game/heroes/views/hero_stat_view.h"
#include "game/heroes/views/hero_view.h"
#include "game/heroes/views/perk_list_view.h"

namespace Korvane {

void RegisterHeroes(Types& types) {
    types.Add<HeroSO>();
    types.Add<HeroUpgradeSO>();
    // Several views below fetch the `HeroSystem` singleton in their own `OnWake`, and the roster
    // sets it in its own, so the roster has to wake before them.
    types.Add<HeroSystem>().Order(-1);

    types.Add<HeroSelector>();
    types.Add<MenuHeroPicker>();
    types.Add<NotifyCanBuyHero>();
    types.Add<OnHeroUnlocked>();
    types.Add<UpdateHeroIcon>();
    types.Add<HeroView>();
    types.Add<HeroPerkView>();
    types.Add<HeroItemView>();
    types.Add<HeroStatView>();
    types.Add<PerkListView>();
}

}  // namespace Korvane
