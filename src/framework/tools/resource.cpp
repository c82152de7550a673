/*
 * Changes a capped value and reports it through events, raised after the value is written, so that
 * listeners read the new state.
 */
#include "framework/tools/resource.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Korvane {

void Resource::Describe(Fields& f) {
    f("maxValue", _maxValue, NonNegative);
    f("onValueChanged", onValueChanged);
    f("onMaxValueChanged", onMaxValueChanged);
    f("onDepleted", onDepleted);
}

void Resource::Reset() { Set(_maxValue); }

void Resource::Empty() {
    Value = 0;
    onValueChanged.Raise(0);
}

void Resource::Set(float amount) {
    Value = std::min(amount, _maxValue);
    onValueChanged.Raise(0);
}

void Resource::Add(float amount) {
    Value = std::min(Value + amount, _maxValue);
    onValueChanged.Raise(amount);
}

float Resource::Remove(float amount) {
    // Already empty: the whole amount comes back and no event is raised, so `onDepleted` does not
    // repeat.
    if (IsDepleted()) return amount;
    const float before = Value;
    Value = std::max(before - amount, 0.0f);
    onValueChanged.Raise(-amount);
    // Tested after the event: a listener may have healed it.
    if (IsDepleted()) {
        Value = 0;
        onDepleted.Raise();
    }
    // Uses `before`, as listeners may have changed `Value`: removing 50 from 30 returns 20.
    return std::max(amount - before, 0.0f);
}

void Resource::SetMax(float amount) {
    // Compares with the old maximum, so it must precede the assignment: raised to 150, 100 of 100
    // becomes 150, but 40 of 100 stays 40.
    if (amount < Value || Value == _maxValue) Value = amount;
    _maxValue = amount;
    onMaxValueChanged.Raise(amount);
}

}  // namespace Korvane
