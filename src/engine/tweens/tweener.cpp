/*
 * Advances the tweens and owns their states. `Step` adds the frame's time to a top-level tween and
 * calls `Seek`, which begins it once, applies its progress, passes the time on to its members and
 * runs the callbacks. Members are moved only through their sequence. Finished states stay in the
 * list until `StepFrame` erases them, after the stepping is done.
 */
#include "engine/tweens/tweener.h"

#include <limits>

#include "engine/core/check.h"
#include "engine/core/time.h"

namespace Engine {

namespace {

// Half a second is 30 frames, not 31, whatever the rounding of the frame times.
constexpr double TimeTolerance = 1e-5;
// At least as late as any float duration, so it reads as fraction 1, yet finite, so subtracting
// delays and start times is harmless.
constexpr double TheEnd = std::numeric_limits<float>::max();

}  // namespace

void TweenState::Include(TweenState& member) {
    // An endless member would leave the sequence without a length.
    Check(member.loops != Tween::Forever, "a sequence cannot hold an endless tween");
    member.sequence = this;
    member.isMember = true;
    members.push_back({member, lastAppendTime});
    duration = std::max(duration, lastAppendTime + member.delay + member.duration * static_cast<float>(member.loops));
}

// Any callback may kill this tween or complete it, hence the checks after each.
void TweenState::Seek(double time) {
    time -= delay;
    if (time < -TimeTolerance || hasEnded || !IsActive()) return;
    // `Rewind` leaves `hasBegun` set, so later loops of a sequence reuse the start value read the
    // first time.
    if (!std::exchange(hasBegun, true)) {
        if (begin) begin(*this);
        Call(onStart);
        if (hasEnded || !IsActive()) return;
    }

    const bool ends = loops != Tween::Forever && time >= double{duration} * loops - TimeTolerance;
    // Set before any callback below, so that a `Complete` from within one returns at once.
    hasEnded = ends;
    // With a duration of 0.5 and three loops, time 1.2 is in loop 2, 0.2 seconds in, at fraction
    // 0.4. An endless tween of no length stays in loop 0.
    const int loop = ends ? loops - 1 : duration > 0 ? std::max(FloorToInt(time / duration), 0) : 0;
    const double timeInLoop = ends ? TheEnd : time - double{duration} * loop;
    const double fraction = timeInLoop >= duration ? 1 : timeInLoop < TimeTolerance ? 0 : timeInLoop / duration;
    if (apply) apply(Progress(loop, static_cast<float>(fraction)));
    SeekMembers(loop, timeInLoop);
    if (IsActive()) Call(onUpdate);
    if (!ends || !IsActive()) return;
    // A member remains active, so its sequence can rewind and play it again.
    isOver = !isMember;
    Call(onComplete);
}

void TweenState::Complete() {
    if (loops != Tween::Forever) Seek(TheEnd);
}

void TweenState::Kill() {
    if (std::exchange(isOver, true)) return;
    // A set property means that `begin` has run and `apply` exists; progress 1 puts the rest value
    // back.
    if (target && disturbance.property != 0 && !hasEnded) apply(1);
    for (const Member& member : members) {
        if (member.tween) member.tween->Kill();
    }
}

float TweenState::Progress(int loop, float fraction) const {
    if (loopMode == Tween::Loop::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float progress =
        flashes > 0 ? 1 - std::abs(1 - std::fmod(fraction * static_cast<float>(flashes), 2.0f)) : Eased(ease, fraction);
    return loopMode == Tween::Loop::Incremental ? static_cast<float>(loop) + progress : progress;
}

void TweenState::SeekMembers(int loop, double time) {
    if (loop > currentLoop) {
        // Finishes the old loop first, so members that a long frame jumped over still reach their
        // end and run their callbacks. If several loops pass at once, those in between are
        // skipped.
        SeekMembers(currentLoop, TheEnd);
        Rewind();
        currentLoop = loop;
    }
    // Indexing copes with a callback that appends a member, and the check stops the round once one
    // has killed the sequence.
    for (size_t i = 0; i < members.size() && IsActive(); ++i) {
        if (members[i].tween) members[i].tween->Seek(time - members[i].startTime);
    }
}

void TweenState::Rewind() {
    currentLoop = 0;
    for (const Member& member : members) {
        if (!member.tween) continue;
        member.tween->hasEnded = false;
        member.tween->Rewind();
    }
}

TweenState& Tweener::Add(const Object* target, float duration) {
    Check(target != nullptr, "a tween needs a target");
    // Each state has its own allocation, so references to it hold when the vector grows.
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = target;
    tween.duration = std::max(duration, 0.0f);
    return tween;
}

std::vector<Ref<TweenState>> Tweener::On(const Object* target) const {
    std::vector<Ref<TweenState>> found;
    for (const auto& tween : _tweens) {
        if (tween->IsActive() && tween->target == target) found.emplace_back(*tween);
    }
    return found;
}

void Tweener::StepFixed() { Step(true); }

void Tweener::StepFrame() {
    Step(false);
    for (const auto& tween : _tweens) {
        // When a sequence completes, its members are not yet over, and this ends them.
        if (!tween->target || (tween->isMember && !Tween(tween->sequence).IsActive())) tween->Kill();
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->isOver; });
}

void Tweener::Step(bool fixed) {
    // The count is taken first, so tweens added by callbacks wait for the next step.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.isMember || !tween.IsActive() || (tween.clock == TweenClock::Fixed) != fixed) continue;
        const float delta = tween.clock == TweenClock::Real ? Time::RealDelta() : Time::Delta();
        if (delta == 0) continue;
        tween.elapsed += delta;
        const Object* const target = tween.target.Get();
        // Taken before `Seek`, whose callbacks may destroy the target.
        const std::type_info& culprit = typeid(*target);
        try {
            tween.Seek(tween.elapsed);
        } catch (const std::exception&) {
            LogFailure(culprit);
            // Ends this tween alone; the others still get their step.
            tween.isOver = true;
        }
    }
}

}  // namespace Engine
