/*
 * Adds the concrete perk behaviours to the type registry, in one call that RegisterPerks makes.
 */
#include "engine/data/types.h"
#include "game/perks/behaviours/currency_perks.h"
#include "game/perks/behaviours/effect_perks.h"
#include "game/perks/behaviours/fighter_perks.h"
#include "game/perks/behaviours/machine_perks.h"

namespace Korvane {

// The trigger bases such as OnHitPerk are left out, as their pure virtual methods keep them from
// being created. A new behaviour needs a line of its own here, with its header included above.
void RegisterPerkBehaviours(Types& types) {
    types.Add<AddEffectOnAtk>();
    types.Add<AddEffectOnBattleStart>();
    types.Add<AddEffectOnFirstAtk>();
    types.Add<AddEffectOnHitPerk>();
    types.Add<AddEffectOnTakeDamage>();
    types.Add<AddGoldOnRoomEnd>();
    types.Add<Duplicator>();
    types.Add<ExtraClawOnBattleStart>();
    types.Add<FluffDMGPerk>();
    types.Add<HealOnBattleEnded>();
    types.Add<HealPerk>();
    types.Add<IncreaseCurrencyGainPerk>();
    types.Add<PriceReductionPerk>();
    types.Add<ReduceEffectStack>();
    types.Add<SpawnItemOnTurnStarted>();
    types.Add<StartingBlock>();
    types.Add<StatOnEnemy>();
    types.Add<StatPerk>();
    types.Add<Vaccine>();
    types.Add<WeaklingPerk>();
}

}  // namespace Korvane
