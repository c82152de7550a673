#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "framework/stats/stat_modifier.h"

namespace Korvane {

/// A base value and the modifiers on it. Its value is computed again only after one of them has changed.
class Stat {
public:
    Stat() = default;
    explicit Stat(float baseValue) : BaseValue(baseValue) {}

    /// The final value, rounded to 4 decimals.
    float Value() const;
    operator float() const { return Value(); }
    /// Rounds halves to even.
    explicit operator int() const;

    /// What the modifiers make of another base value.
    float ApplyTo(float value) const;

    /// In their order of application.
    const std::vector<std::shared_ptr<StatModifier>>& StatModifiers() const { return _statModifiers; }

    void AddModifier(std::shared_ptr<StatModifier> modifier);
    bool RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    bool RemoveAllModifiersFromSource(const Object* source);
    void Clear();

    float BaseValue = 0;

private:
    std::vector<std::shared_ptr<StatModifier>> _statModifiers;
    mutable bool _isDirty = true;
    mutable float _value = 0;
    mutable float _lastBaseValue = std::numeric_limits<float>::lowest();
};

}  // namespace Korvane
