#pragma once

#include "engine/scene/component.h"
#include "framework/tools/resource.h"

namespace Korvane {

class Character;

/// Listeners get the target, the dealer and the damage, which they may change.
using BeforeTakeDamage = Event<Character&, Character&, float&>;

/// A fighter's health and block. It only stores and clamps: the rules are in `CombatHelper`.
///
/// Enabling it starts a new life, at full health and without block.
class Health final : public Component {
public:
    Health();

    float Value() const { return HealthPoint.Value; }
    float MaxValue() const { return HealthPoint.MaxValue(); }
    bool IsDead() const { return HealthPoint.IsDepleted(); }
    bool IsFullLife() const { return Value() == MaxValue(); }

    /// Returns `amount` itself, also when less was left; 0 when it is not positive.
    float TakeDamage(float amount);

    /// The dead stay dead.
    void Heal(float amount);

    float Block() const { return _block; }
    void SetBlock(float block);
    void AddBlock(float amount) { SetBlock(_block + amount); }

    /// Returns the part of `amount` that the block did not cover.
    float RemoveBlock(float amount);

    /// How much block survives `ResetBlocks`. A negative amount is refused.
    int KeepableBlock() const { return _keepableBlock; }
    void SetKeepableBlock(int amount);
    void ResetBlocks();

    Resource HealthPoint;

    BeforeTakeDamage onBeforeTakeDamage;
    /// Carries the signed change, or 0 for a reset.
    Event<float> onBlockChanged;
    /// Once in a life.
    Event<> onDeath;
    Event<float>& onHealthChanged = HealthPoint.onValueChanged;
    Event<float>& onMaxHealthChanged = HealthPoint.onMaxValueChanged;

private:
    void OnEnable() override;
    void OnDepleted();

    float _block = 0;
    int _keepableBlock = 0;
    bool _hasDied = false;
};

}  // namespace Korvane
