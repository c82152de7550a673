#pragma once

#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "engine/tweens/ease.h"

namespace Engine {

struct TweenState;

/// A handle on a running tween, made by the functions of `Tweens`. Everything on a stale or empty one is harmless.
///
/// A tween goes on while its target is hidden or pooled, and dies when the target is destroyed. It reads its start
/// value when its delay is over, runs on game time, and eases `OutQuad`, unless told otherwise.
class Tween {
public:
    enum class Loop { Restart, Yoyo, Incremental };
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : _state(state) {}

    Tween SetEase(Ease ease) const;

    /// The flash ease: `count` straight runs, out and back in turn. An even count ends where it began.
    Tween Flash(int count = 1) const;

    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop mode = Loop::Restart) const;
    Tween OnRealTime(bool realTime = true) const;
    Tween OnFixedSteps() const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // For a sequence. It takes over a tween that was just made and given its delay and loops, and lends it its clock.

    /// Plays `next` after everything added so far.
    Tween Append(Tween next) const;
    /// Plays `other` together with the tween appended last.
    Tween Join(Tween other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(Callback callback) const;

    bool IsActive() const;

    /// Stops it where it is, with no callback. A punch or shake returns to rest.
    void Kill() const;

    /// Jumps to its end and runs its callback. One that loops forever has no end, and goes on.
    void Complete() const;

    /// Waits until it has completed or been killed.
    Suspension operator co_await() const;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> _state;
};

}  // namespace Engine
