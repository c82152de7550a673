#pragma once

#include "engine/core/event.h"
#include "framework/korvane.h"

namespace Engine {
class Fields;
}

namespace Korvane {

/// A value with a maximum, such as a fighter's hit points.
class Resource {
public:
    void Describe(Fields& f);

    float MaxValue() const { return _maxValue; }
    bool IsDepleted() const { return Value <= 0; }

    void Reset();
    void Empty();
    void Set(float amount);
    void Add(float amount);

    /// Returns the part of `amount` that the value could not absorb.
    float Remove(float amount);

    /// The value follows when it was full, or no longer fits. That raises no `onValueChanged`.
    void SetMax(float amount);

    float Value = 0;

    /// Carries the change that `Add` or `Remove` was asked for, not the part that fitted; 0 for the other operations.
    Event<float> onValueChanged;
    Event<float> onMaxValueChanged;
    /// Raised by `Remove` alone.
    Event<> onDepleted;

private:
    float _maxValue = 0;
};

}  // namespace Korvane
