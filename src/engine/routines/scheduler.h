#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/routines/routine.h"

namespace Engine {

/// One started routine with everything nested in it, and what it is waiting for.
struct RoutineRun : Object {
    RoutineRun(Routine routine, const std::type_info& host) : root(std::move(routine)), host(host) {}

    Routine root;
    const std::type_info& host;
    bool isOver = false;

    /// The innermost routine, and whether it is to resume now rather than wait.
    Routine::Handle current;
    bool isReady = false;

    Suspension::Kind waitsFor = Suspension::Kind::Frame;
    int64_t waitingSinceFrame = 0;
    int64_t waitingSincePass = 0;
    double wakeTime = 0;
    std::function<bool()> condition;
};

/// Owns the running routines and resumes them, in the order in which they were started.
class Scheduler {
public:
    /// Runs `routine` to its first wait. `host` is blamed in the log if it fails.
    RoutineHandle Start(Routine routine, const std::type_info& host, std::vector<RoutineHandle>& hostsRoutines);

    void ResumeAfterFixedStep() { Pass(Phase::FixedStep); }
    void ResumeAfterUpdate() { Pass(Phase::Update); }
    void ResumeAtEndOfFrame() { Pass(Phase::EndOfFrame); }

    /// Frees the routines that are over. No routine may be executing.
    void Sweep();

    int64_t CurrentPass() const { return _pass; }

private:
    enum class Phase { FixedStep, Update, EndOfFrame };

    void Pass(Phase phase);
    bool IsDue(const RoutineRun& run, Phase phase) const;
    static void Resume(RoutineRun& run);

    std::vector<std::unique_ptr<RoutineRun>> _runs;
    int64_t _pass = 0;
};

}  // namespace Engine
