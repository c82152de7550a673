/*
 * Computes a stat's value by folding its modifiers, sorted by `Order`, over the base value, and
 * caches the result. Edits to the list mark the cache dirty, while a write to the public base
 * value is noticed by comparison at the next read. `ApplyTo` leaves the cache alone.
 */
#include "framework/stats/stat.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/core/math.h"

namespace Korvane {

float Stat::Value() const {
    if (_isDirty || BaseValue != _lastBaseValue) {
        _lastBaseValue = BaseValue;
        _value = ApplyTo(BaseValue);
        _isDirty = false;
    }
    return _value;
}

Stat::operator int() const { return RoundToInt(Value()); }

float Stat::ApplyTo(float value) const {
    float percentSum = 0;
    for (auto next = _statModifiers.begin(); next != _statModifiers.end();) {
        const StatModifier& modifier = **next++;
        switch (modifier.Type) {
        case StatModType::Flat: value += modifier.Value; break;
        case StatModType::PercentMult: value *= 1 + modifier.Value; break;
        case StatModType::PercentAdd:
            percentSum += modifier.Value;
            // Neighbouring PercentAdd modifiers are summed and applied once, at the end of their
            // run: 100 with 0.1 and 0.2 gives 130, not 132. Another type sorted between them
            // splits the run.
            if (next == _statModifiers.end() || (*next)->Type != StatModType::PercentAdd) {
                value *= 1 + std::exchange(percentSum, 0.0f);
            }
            break;
        }
    }
    return static_cast<float>(RoundTo(value, 4));
}

void Stat::AddModifier(std::shared_ptr<StatModifier> modifier) {
    _isDirty = true;
    _statModifiers.push_back(std::move(modifier));
    // Stable, so modifiers of equal order keep the sequence in which they were added.
    std::stable_sort(_statModifiers.begin(), _statModifiers.end(), ByKey(&StatModifier::Order));
}

bool Stat::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    const bool removed = RemoveFirst(_statModifiers, modifier);
    _isDirty |= removed;
    return removed;
}

bool Stat::RemoveAllModifiersFromSource(const Object* source) {
    const bool removed = std::erase_if(_statModifiers, [&](const auto& each) { return each->IsFrom(source); }) > 0;
    _isDirty |= removed;
    return removed;
}

void Stat::Clear() {
    _statModifiers.clear();
    _isDirty = true;
}

}  // namespace Korvane
