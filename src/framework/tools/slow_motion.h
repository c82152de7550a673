#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Korvane {

/// Lowers the time scale for a span of real time and then puts it back, unless someone else has set it meanwhile.
class SlowMotion : public Object {
public:
    /// One begun during another takes over: only its span and its `onEnd` count, and the scale from before both
    /// returns.
    static void Begin(float duration, float slow, Callback onEnd = {});

    /// Ends it early, without calling its `onEnd`. Does nothing while idle.
    static void End();

private:
    void BeginSlowMo(float duration, float slow, Callback onEnd);
    void EndSlowMo();
    bool OwnsTheScale() const;

    float _timeScale = 1;
    bool _isPlaying = false;
    int64_t _scaleChangesAtBegin = 0;
    Tween _wait;
};

}  // namespace Korvane
