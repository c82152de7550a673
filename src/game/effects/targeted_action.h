#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "game/combat/targeting.h"
#include "game/effects/effect_action.h"

namespace Korvane {

/// Whom an action is aimed at: the keys `targetting` and `TargetAmount`.
struct Aim {
    void Describe(Fields& f);

    /// They are chosen once, and an action may take its time: check that each is still on the stage.
    std::vector<LifeRef<Character>> Choose(const EffectData& data) const;

    Targeting targetting = Targeting::Self;
    int TargetAmount = 1;
};

/// An action that is played on each of its targets, one after the other.
class TargetedAction : public EffectAction {
public:
    void Describe(Fields& f) override { _aim.Describe(f); }

    Routine Play(SharedEffectData data) override;
    void Cleanup() override;

protected:
    virtual Routine Play(SharedEffectData data, Ref<Character> target) = 0;
    virtual void Cleanup(const EffectData& /*data*/, Character& /*target*/) {}

    bool IsAimedAtSelf() const { return _aim.targetting == Targeting::Self; }

    /// The record of the latest play.
    SharedEffectData _data;

private:
    Aim _aim;
    std::vector<Ref<Character>> _targets;
};

/// Reacts to every hit that its targets land, until it is cleaned up.
class OnHitAction : public TargetedAction {
protected:
    virtual void OnHit(Character& dealer, Character& target, float damage) = 0;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    void Cleanup(const EffectData& data, Character& target) override;
};

/// Reacts whenever an attacker costs one of its targets health, until it is cleaned up.
class CounterAction : public TargetedAction {
protected:
    virtual void Counter(Character& attacker, float damage) = 0;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    void Cleanup(const EffectData& data, Character& target) override;

    void NoteAttacker(Character& target, Character& dealer, float damage);
    void OnHealthChanged(float change);

    LifeRef<Character> _attacker;
    /// Keeps two counters from answering each other for ever.
    bool _isCountering = false;
};

}  // namespace Korvane
