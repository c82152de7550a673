#include "engine/routines/scheduler.h"

#include "engine/core/check.h"
#include "engine/core/time.h"

namespace Engine {

namespace {

// A wait of half a second is 30 frames, not 31, whatever the rounding of the frame times.
constexpr double TimeTolerance = 1e-6;

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, const std::type_info& host, std::vector<RoutineHandle>& hostsRoutines) {
    RoutineRun& run = *_runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine), host));
    run.current = run.root._handle;
    run.current.promise().run = &run;
    // The host must know it before it runs: its very first statement may stop the host's routines.
    const RoutineHandle handle = hostsRoutines.emplace_back(run);
    Resume(run);
    return handle;
}

void Scheduler::Sweep() {
    std::erase_if(_runs, [](const auto& run) { return run->isOver; });
}

void Scheduler::Pass(Phase phase) {
    ++_pass;
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        try {
            if (!run.isOver && IsDue(run, phase)) Resume(run);
        } catch (const std::exception&) {
            LogFailure(run.host);
            run.isOver = true;
        }
    }
}

bool Scheduler::IsDue(const RoutineRun& run, Phase phase) const {
    using enum Suspension::Kind;
    if (run.waitingSincePass == _pass) return false;
    if (run.waitsFor == FixedStep) return phase == Phase::FixedStep;
    if (run.waitsFor == EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::Update) return false;
    if (run.waitsFor == Condition) return run.condition();
    if (run.waitingSinceFrame == Time::Frame()) return false;
    if (run.waitsFor == Frame) return true;
    return (run.waitsFor == Seconds ? Time::Now() : Time::RealNow()) >= run.wakeTime - TimeTolerance;
}

// Nested routines hand over through this loop, so the stack does not grow with their number, and a stop takes effect
// at the very next hand-over.
void Scheduler::Resume(RoutineRun& run) {
    run.isReady = true;
    while (!run.isOver && std::exchange(run.isReady, false)) run.current.resume();
}

}  // namespace Engine
