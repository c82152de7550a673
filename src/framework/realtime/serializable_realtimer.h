#pragma once

#include <string>

#include "framework/realtime/real_timer.h"

namespace Engine {
class Fields;
}

namespace Korvane {

/// A saved countdown whose length data sets: `{hours: 4, minutes: 30, seconds: 0}`.
class SerializableRealtimer {
public:
    void Describe(Fields& f);

    /// Comes first: it replaces the countdown, listeners included, by the one saved under `saveKey`.
    void Initialize(std::string saveKey) { _timer = RealTimer(std::move(saveKey)); }

    void Start();
    void Update(float deltaTime) { _timer.Update(deltaTime); }
    void Pause(bool value) { _timer.Pause(value); }
    void Complete() { _timer.Complete(); }

    bool IsComplete() const { return _timer.IsComplete(); }
    TimeSpan TimeRemaining() const { return _timer.TimeRemaining(); }
    Event<>& onComplete() { return _timer.onComplete; }
    operator RealTimer&() { return _timer; }

private:
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
    RealTimer _timer;
};

}  // namespace Korvane
