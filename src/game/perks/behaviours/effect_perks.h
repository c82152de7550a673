#pragma once

#include <vector>

#include "game/perks/behaviours/perk_triggers.h"

namespace Korvane {

class Effect;

/// So many stacks of one status effect, as a perk hands them out. Keys: `effect` and `stack`.
class EffectDose {
public:
    void Describe(Fields& f);

    void Give(Character& dealer, Character& target) const;
    float Stack() const { return static_cast<float>(_stack); }

private:
    Ref<Effect> _effect;
    int _stack = 1;
};

/// Each attack on another fighter gives the effect to its target or, with `onSelf`, to the hero.
class AddEffectOnAtk final : public OnAtkPerk {
public:
    void Describe(Fields& f) override;

private:
    void OnAttack(Character& dealer, Character& target, float damage) override;

    EffectDose _dose;
    bool _onSelf = false;
};

/// Each hit that wounds another fighter gives the effect to the hero.
class AddEffectOnHitPerk final : public OnHitPerk {
public:
    void Describe(Fields& f) override { _dose.Describe(f); }
    float GetDescriptionValue() const override { return _dose.Stack(); }

private:
    void OnHit(Character& dealer, Character& target, float damage) override;

    EffectDose _dose;
};

/// The first attack of each of the hero's turns gives the effect to the hero.
class AddEffectOnFirstAtk final : public OnTurnStarted {
public:
    void Describe(Fields& f) override { _dose.Describe(f); }
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return _dose.Stack(); }

private:
    void OnPlayerTurnStarted() override { _counter = 0; }
    void OnAttack(Character& dealer, Character& target, float damage);

    EffectDose _dose;
    int _counter = 0;
};

/// Each battle starts with the effect on the hero or, with `onEnemies`, on every enemy.
class AddEffectOnBattleStart final : public OnBattleStartPerk {
public:
    void Describe(Fields& f) override;
    float GetDescriptionValue() const override { return _dose.Stack(); }

private:
    void OnBattleStart() override;

    bool _onEnemies = false;
    EffectDose _dose;
};

/// Would give the effect to a wounded hero, but see `OnTakeDamagePerk`.
class AddEffectOnTakeDamage final : public OnTakeDamagePerk {
public:
    void Describe(Fields& f) override { _dose.Describe(f); }
    float GetDescriptionValue() const override { return _dose.Stack(); }
    void OnTakeDamage(float damage, int amount) override;

private:
    EffectDose _dose;
};

/// The hero takes `reduceAmount` fewer stacks of any of `effects`; with none left, the effect misses.
class ReduceEffectStack final : public ValuedPerk {
public:
    void Describe(Fields& f) override;
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return static_cast<float>(_reduceAmount); }

private:
    void OnAddEffect(Character& dealer, Character& target, Ref<Effect>& effect, int& stack);

    int _reduceAmount = 0;
    std::vector<Ref<Effect>> _effects;
};

/// The hero sheds `amountToRemove` stacks of `effect` at the end of each turn.
class Vaccine final : public OnTurnEnded {
public:
    void Describe(Fields& f) override;
    float GetDescriptionValue() const override { return static_cast<float>(_amountToRemove); }

private:
    void OnPlayerTurnEnded() override;

    Ref<Effect> _effect;
    int _amountToRemove = 0;
};

}  // namespace Korvane
