/*
 * Lowers the time scale on behalf of the static calls, using one per-game instance, and restores
 * it from a delay that runs on real time.
 */
#include "framework/tools/slow_motion.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/tweens/tweens.h"

namespace Korvane {

void SlowMotion::Begin(float duration, float slow, Callback onEnd) {
    PerGame<SlowMotion>().BeginSlowMo(duration, slow, std::move(onEnd));
}

void SlowMotion::End() { PerGame<SlowMotion>().EndSlowMo(); }

void SlowMotion::BeginSlowMo(float duration, float slow, Callback onEnd) {
    // An overlapping call keeps the scale saved first: 0.5 begun at 1, then 0.2, returns to 1 and
    // not to 0.5.
    if (!OwnsTheScale()) _timeScale = Time::Scale();
    _isPlaying = true;
    Time::SetScale(slow);
    // Read after `SetScale`, so that a later difference means someone else changed the scale.
    _scaleChangesAtBegin = Time::ScaleChanges();

    const auto finish = [this, onEnd = std::move(onEnd)] {
        EndSlowMo();
        Call(onEnd);
    };
    _wait.Kill();
    _wait = Tweens::Delay(this, duration, finish).OnRealTime();
}

void SlowMotion::EndSlowMo() {
    _wait.Kill();
    // Must come before `_isPlaying` is cleared, which `OwnsTheScale` tests.
    if (OwnsTheScale()) Time::SetScale(_timeScale);
    _isPlaying = false;
}

bool SlowMotion::OwnsTheScale() const { return _isPlaying && Time::ScaleChanges() == _scaleChangesAtBegin; }

}  // namespace Korvane
