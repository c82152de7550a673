#pragma once

#include "framework/stats/stat_modifier_builders.h"
#include "game/perks/behaviours/perk_triggers.h"

namespace Korvane {

/// Changes one of the hero's stats, and heals by as much whatever the stat: a percent counts from present health.
class StatPerk final : public ValuedPerk, public StatModifierBuilder {
public:
    void Describe(Fields& f) override { StatModifierBuilder::Describe(f); }
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return Value; }
};

/// Changes a stat of every enemy that joins a battle.
class StatOnEnemy final : public OnEnemyAddedPerk {
public:
    void Describe(Fields& f) override;
    float GetDescriptionValue() const override { return _value * 100; }

private:
    void OnEnemyAdded(Ref<Character> enemy) override;

    StatType _statType = StatType::MaxHealth;
    StatModType _modifierType = StatModType::Flat;
    float _value = 0;
};

/// Heals the fraction `percentHeal` of the hero's maximum when it is taken, and at each hero spawn.
class HealPerk final : public ValuedPerk {
public:
    void Describe(Fields& f) override { f("percentHeal", _percentHeal, Positive); }
    void Apply(PerkData& data) override;
    void Clear(PerkData&) override {}
    float GetDescriptionValue() const override { return _percentHeal * 100; }

private:
    float _percentHeal = 0;
};

/// Heals the fraction `amount` of the hero's maximum after each battle.
class HealOnBattleEnded final : public OnBattleEndPerk {
public:
    void Describe(Fields& f) override { f("amount", _amount, Positive); }
    float GetDescriptionValue() const override { return _amount * 100; }

private:
    void OnBattleEnded() override;

    float _amount = 0;
};

/// The hero gains `amount` block on the first turn of each battle.
class StartingBlock final : public OnBattleStartPerk {
public:
    void Describe(Fields& f) override { f("amount", _amount, Positive); }
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;
    float GetDescriptionValue() const override { return static_cast<float>(_amount); }

private:
    void OnBattleStart() override { _turn = 0; }
    void OnTurn(Ref<ITurnEntity> entity);

    int _amount = 0;
    int _turn = 0;
};

/// Unhurt enemies lose the fraction `percentLost` of their health as a battle starts, past block and every listener.
class WeaklingPerk final : public OnBattleStartPerk {
public:
    void Describe(Fields& f) override { f("percentLost", _percentLost, Between(0, 1)); }
    float GetDescriptionValue() const override { return _percentLost * 100; }

private:
    void OnBattleStart() override;

    float _percentLost = 0;
};

}  // namespace Korvane
