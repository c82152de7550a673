/*
 * Keeps a run's record of which coroutine goes on next and what it waits for. Awaiting a Routine
 * makes the child current, and finishing hands the run back to the parent. Nothing here resumes a
 * coroutine; the methods only mark the run.
 */
#include "engine/routines/routine.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/routines/scheduler.h"

namespace Engine {

void Routine::promise_type::ResumeParent::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    promise.run->current = promise.parent;
    promise.run->isReady = true;
    // Without a parent this was the outermost routine.
    if (!promise.parent) promise.run->isOver = true;
}

void Routine::promise_type::unhandled_exception() const {
    LogFailure(run->host);
    // Ends the whole run: the exception does not reach an awaiting parent.
    run->isOver = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine goes to `other`, whose destructor frees it.
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::await_suspend(Handle parent) const {
    RoutineRun* run = parent.promise().run;
    _handle.promise().run = run;
    _handle.promise().parent = parent;
    run->current = _handle;
    run->isReady = true;
}

void Suspension::await_suspend(Routine::Handle routine) {
    RoutineRun& run = *routine.promise().run;
    if (run.isOver) return;
    run.waitsFor = _kind;
    run.waitingSinceFrame = Time::Frame();
    run.waitingSincePass = PerGame<Scheduler>().CurrentPass();
    run.wakeTime = (_kind == Kind::Seconds ? Time::Now() : Time::RealNow()) + _seconds;
    run.condition = std::move(_condition);
    // Tested at once, so a condition that already holds causes no wait.
    run.isReady = run.condition && run.condition();
}

bool RoutineHandle::IsRunning() const { return _run && !_run->isOver; }

void RoutineHandle::Stop() const {
    if (_run) _run->isOver = true;
}

Suspension RoutineHandle::operator co_await() const {
    // Captures a copy, so the condition does not depend on this handle's lifetime. An empty handle
    // counts as finished.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Engine
