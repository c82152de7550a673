/*
 * Implements the handle through which callers configure and control a tween. The setters go
 * through `With`, which edits the shared `TweenState` and returns another handle on it, so calls
 * can be chained and copies see the same changes.
 */
#include "engine/tweens/tween.h"

#include "engine/tweens/tweener.h"
#include "engine/tweens/tweens.h"

namespace Engine {

template <class Change>
Tween Tween::With(Change change) const {
    // On an empty, finished or orphaned tween the change is skipped, arguments and all.
    if (IsActive()) change(*_state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Flash(int count) const {
    return With([&](TweenState& state) { state.flashes = std::max(count, 1); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop mode) const {
    return With([&](TweenState& state) {
        // Any negative count means endless, and 0 becomes 1.
        state.loops = count < 0 ? Forever : std::max(count, 1);
        state.loopMode = mode;
    });
}

Tween Tween::OnRealTime(bool realTime) const {
    return With([&](TweenState& state) { state.clock = realTime ? TweenClock::Real : TweenClock::Game; });
}

Tween Tween::OnFixedSteps() const {
    return With([](TweenState& state) { state.clock = TweenClock::Fixed; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween next) const {
    // Moves the start for `Join` to the present end. Appending 0.3 seconds to a sequence of 0.5
    // starts at 0.5 and ends at 0.8.
    With([](TweenState& state) { state.lastAppendTime = state.duration; });
    return Join(next);
}

Tween Tween::Join(Tween other) const {
    return With([&](TweenState& state) {
        // `Include` works out the end from the delay and loops as they are now; later changes to
        // them would not lengthen the sequence.
        if (other.IsActive()) state.Include(*other._state);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // `lastAppendTime` stays put, so a `Join` after the interval still starts with the tween
    // appended last.
    return With([&](TweenState& state) { state.duration += seconds; });
}

Tween Tween::AppendCall(Callback callback) const {
    // The call is a member of no length, whose completion runs the callback.
    return With([&](TweenState& state) { Append(Tweens::Delay(state.target, 0, std::move(callback))); });
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

Suspension Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Engine
