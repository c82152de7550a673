#pragma once

#include <string>
#include <vector>

#include "framework/stats/stat_modifier.h"
#include "framework/stats/stat_type.h"
#include "game/combat/combat_helper.h"
#include "game/effects/targeted_action.h"

// Every amount here is multiplied by the stack count of the play, which texts leave out.

namespace Korvane {

class Stats;

/// An action whose amount is fixed or, with `randomize`, drawn from `random` ([min, max]) each time.
class AmountAction : public TargetedAction, public IEffectValue {
public:
    float Value() const override;
    void SetValue(float value) override { _amount = value; }

protected:
    /// `key` names the fixed amount.
    void DescribeAmount(Fields& f, std::string_view key);
    float Amount(const EffectData& data) const { return Value() * static_cast<float>(data.Stack); }

    float _amount = 0;
    bool _randomize = false;
    Vec2 _random;
};

/// How a hit is worked out: the keys `damageType`, `scaling`, `ignore` (a list) and `canCrit`.
struct HitRules {
    void Describe(Fields& f);
    void Deal(Character& dealer, Character& target, float baseAmount) const;

    CombatHelper::DamageType damageType = CombatHelper::DamageType::None;
    CombatHelper::Scaling scaling = CombatHelper::Scaling::None;
    CombatHelper::Ignore ignore = CombatHelper::Ignore::None;
    bool canCrit = false;
};

/// Hits its targets for `damage`.
class DamageAction final : public AmountAction {
public:
    void Describe(Fields& f) override;
    std::string ValueToString(const Character* character) const override;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;

    HitRules _rules;
};

/// Changes its targets' block by `amount`, or how much of it they keep between turns.
class BlockAction final : public AmountAction {
public:
    enum class ActionType_e { Add, Remove, Multiply, Keep, Empty };

    void Describe(Fields& f) override;
    std::string ValueToString(const Character* character) const override;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;

    ActionType_e _type = ActionType_e::Add;
};
ENUM_NAMES(BlockAction::ActionType_e, Add, Remove, Multiply, Keep, Empty);

/// Heals its targets by `value`: points, or a fraction of their maximum or current health.
class HealAction final : public AmountAction {
public:
    enum class Type { Flat, PercentageHP, PercentageCurrentHP };

    void Describe(Fields& f) override;
    std::string ValueToString(const Character* character) const override;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;

    Type _type = Type::Flat;
};
ENUM_NAMES(HealAction::Type, Flat, PercentageHP, PercentageCurrentHP);

/// Adds `stack` stacks of `effect` to its targets, removes them, or multiplies theirs. A drawn count is below its max.
class BuffAction final : public TargetedAction, public IEffectValue {
public:
    enum class ActionType_e { Add, Multiply, Remove };

    void Describe(Fields& f) override;

    float Value() const override { return static_cast<float>(DrawStack()); }
    void SetValue(float value) override { _stack = CeilToInt(value); }
    std::string ValueToString(const Character* character) const override;

    /// Lends `self`, without a word, the stats that its effect will give it when played by `self` on itself, so that
    /// the moves after it can show what they will then do. `lender` is the source of the modifiers lent.
    void Foresee(Character& self, const Object& lender) const;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    int DrawStack() const;

    ActionType_e _actionType = ActionType_e::Add;
    bool _randomize = false;
    int _stack = 0;
    Vec2 _random;
    Ref<Effect> _effect;
};
ENUM_NAMES(BuffAction::ActionType_e, Add, Multiply, Remove);

/// Blocks one of its targets' next actions for each stack, until it is cleaned up: of use only in a status effect.
class CancelAction final : public TargetedAction {
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    void Cleanup(const EffectData& data, Character& target) override;
};

/// Changes a stat of its targets until it is cleaned up.
class StatModifierAction final : public TargetedAction, public IEffectValue {
public:
    void Describe(Fields& f) override;

    float Value() const override { return _value; }
    void SetValue(float value) override { _value = value; }
    std::string ValueToString(const Character* character) const override;

    /// Lends `stats`, without a word, what it would add for `stack` stacks.
    void Foresee(Stats& stats, int stack, const Object& lender) const;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    void Cleanup(const EffectData& data, Character& target) override;

    StatType _statType = StatType::MaxHealth;
    StatModType _modifierType = StatModType::Flat;
    float _value = 0;
};

/// Hits back for the fraction `percentage` of the health lost, whatever the stack count.
class DamageCounterAction final : public CounterAction {
public:
    void Describe(Fields& f) override;

private:
    void Counter(Character& attacker, float damage) override;

    float _percentage = 0;
    HitRules _rules;
};

/// Makes its targets' hits apply `amount` stacks of `effect`.
class EffectOnHitAction final : public OnHitAction {
public:
    void Describe(Fields& f) override;

private:
    void OnHit(Character& dealer, Character& target, float damage) override;

    Ref<Effect> _effect;
    int _amount = 0;
};

/// Plays `sequence`, in which `damageEffect` deals `baseDMG` plus what a perk has added, unless that comes to nothing.
class FluffAction : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

    /// The perk's share, forgotten each time the item is spawned.
    int Damage = 0;

protected:
    virtual Routine PlaySequence(SharedEffectData data);

private:
    void OnEnable() override { Damage = 0; }

    Ref<DamageAction> _damageEffect;
    std::vector<Ref<EffectAction>> _sequence;
    int _baseDMG = 0;
};

}  // namespace Korvane
