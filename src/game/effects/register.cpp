/*
 * Enters the effect classes, wait conditions and actions in the type registry it is given, and
 * publishes one method as a named operation. A new concrete action or condition needs its own line
 * here to be in that registry. `TargetedAction`, `OnHitAction` and `CounterAction` are not listed:
 * they have pure virtual methods, so no object can be made of them alone.
 */
#include "engine/data/types.h"
#include "game/effects/combat_actions.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/effects/flow_actions.h"
#include "game/effects/mirror_actions.h"
#include "game/effects/presentation_actions.h"
#include "game/effects/tank_actions.h"
#include "game/effects/views/effect_view.h"
#include "game/effects/wait_conditions.h"

namespace Korvane {

void RegisterEffects(Types& types) {
    types.Add<Effect>();
    types.Add<Effectable>();
    types.Add<EffectView>();

    // Registered in its own right, beside the conditions that derive from it.
    types.Add<WaitCondition>();
    types.Add<ActionWaitCondition>();
    types.Add<BattleEndWaitCondition>();
    types.Add<DodgeWaitCondition>();
    types.Add<ItemPlayedWaitCondition>();
    types.Add<MirrorWaitCondition>();
    types.Add<TakeDamageWaitCondition>();
    types.Add<TurnWaitCondition>();

    types.Add<MultiAction>();
    types.Add<RandomAction>();
    types.Add<LoopAction>();
    types.Add<DelayAction>();
    types.Add<WaitAction>();
    types.Add<ReduceStackAction>();

    types.Add<DamageAction>();
    types.Add<BlockAction>();
    types.Add<HealAction>();
    types.Add<BuffAction>();
    types.Add<CancelAction>();
    types.Add<StatModifierAction>();
    types.Add<DamageCounterAction>();
    types.Add<EffectOnHitAction>();
    types.Add<FluffAction>();
    types.Add<MirrorAction>();
    types.Add<MirrorEndAction>();

    types.Add<AnimationAction>();
    types.Add<ParticlesAction>();
    types.Add<ShakeAction>();
    types.Add<SoundAction>();
    types.Add<SpawnAction>();
    types.Add<ProjectileAction>();

    types.Add<ItemAction>();
    types.Add<SwapItemAction>();
    types.Add<ClawAction>();
    types.Add<CurrencyAction>();

    // The string is independent of the C++ name: renaming the method leaves it as it is, and
    // changing the string breaks whatever looks it up.
    types.Operation("WaitCondition.Pass", &WaitCondition::Pass);
}

}  // namespace Korvane
