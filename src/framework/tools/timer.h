#pragma once

#include <compare>

#include "engine/core/event.h"
#include "framework/korvane.h"

namespace Engine {
class Fields;
}

namespace Korvane {

/// A countdown that its owner advances each frame, by the clock of its choice. Data writes `{Duration: 1.5}`.
class Timer {
public:
    using OnComplete = Callback;

    virtual ~Timer() = default;

    void Describe(Fields& f);

    /// Completes when this takes `Value` to 0 or below; does nothing while it is there.
    void Update(float deltaTime);

    virtual void Cancel() { Value = 0; }
    virtual void Start() { Value = Duration; }
    virtual void Start(float duration) { Value = duration; }

    /// Calls `onComplete`, which may start the timer again.
    virtual void Complete() { Call(onComplete); }

    bool IsComplete() const { return Value <= 0; }

    bool operator==(float seconds) const { return Value == seconds; }
    std::partial_ordering operator<=>(float seconds) const { return Value <=> seconds; }

    OnComplete onComplete;
    float Duration = 0;
    /// The seconds left.
    float Value = 0;
};

}  // namespace Korvane
