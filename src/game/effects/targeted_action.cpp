/*
 * Works out whom an action is aimed at and plays it on each of them in turn. `Play` records the
 * data and targets, and `Cleanup` later hands the same ones to the per-target overload.
 * `OnHitAction` and `CounterAction` use that pair to subscribe to a fighter's events and to
 * unsubscribe again.
 */
#include "game/effects/targeted_action.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"

namespace Korvane {

void Aim::Describe(Fields& f) {
    f("targetting", targetting);
    f("TargetAmount", TargetAmount);
}

std::vector<LifeRef<Character>> Aim::Choose(const EffectData& data) const {
    const auto targets = Singleton::Get<FightManager>()->GetTargetsFor(data.Target, targetting, TargetAmount);
    return {targets.begin(), targets.end()};
}

Routine TargetedAction::Play(SharedEffectData data) {
    const std::vector<LifeRef<Character>> targets = _aim.Choose(*data);
    _data = data;
    // The whole list is stored before anyone is played, because a cleanup may come between two
    // targets. A per-target `Cleanup` must therefore cope with a target whose `Play` never ran.
    _targets.clear();
    for (const LifeRef<Character>& target : targets) _targets.push_back(target.Get());

    for (const LifeRef<Character>& target : targets) {
        if (target) co_await Play(data, target.Get());
    }
}

void TargetedAction::Cleanup() {
    for (Character* target : std::exchange(_targets, {})) {
        if (target) Cleanup(*_data, *target);
    }
}

Routine OnHitAction::Play(SharedEffectData, Ref<Character> target) {
    target->onHit.Add(this, &OnHitAction::OnHit);
    co_await NextFrame();
}

void OnHitAction::Cleanup(const EffectData&, Character& target) { target.onHit.RemoveAll(this); }

Routine CounterAction::Play(SharedEffectData, Ref<Character> target) {
    _attacker = {};
    target->Health->onHealthChanged.Add(this, &CounterAction::OnHealthChanged);
    target->Health->onBeforeTakeDamage.Add(this, &CounterAction::NoteAttacker);
    co_await NextFrame();
}

void CounterAction::Cleanup(const EffectData&, Character& target) {
    target.Health->onHealthChanged.RemoveAll(this);
    target.Health->onBeforeTakeDamage.RemoveAll(this);
}

void CounterAction::NoteAttacker(Character&, Character& dealer, float) { _attacker = Ref(&dealer); }

void CounterAction::OnHealthChanged(float change) {
    if (change >= 0) return;
    // Taking the attacker clears it, so a later loss that names no dealer is not blamed on the
    // previous one.
    const Ref<Character> attacker = std::exchange(_attacker, {}).Get();
    if (!attacker || _isCountering) return;
    _isCountering = true;
    // A change of -3 reaches `Counter` as 3 damage.
    Counter(*attacker, -change);
    _isCountering = false;
}

}  // namespace Korvane
