#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/portable.h"

namespace Engine {

struct RoutineRun;

/// Work spread over frames: a coroutine that a component starts with `StartRoutine`, or that another routine awaits.
///
/// Nothing runs until then. A routine outlives the call that made it, so it takes its parameters by value and is never
/// a capturing lambda. A stopped routine never resumes and its locals die later, so they must hold no game logic.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = CoroutineHandle<promise_type>;

    struct promise_type {
        struct ResumeParent : SuspendAlways {
            void await_suspend(Handle finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        SuspendAlways initial_suspend() const noexcept { return {}; }
        ResumeParent final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        RoutineRun* run = nullptr;
        Handle parent;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine nests it: it starts at once, and its parent resumes as soon as it ends.
    bool await_ready() const { return !_handle || _handle.done(); }
    void await_suspend(Handle parent) const;
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Suspension {
public:
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    explicit Suspension(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}
    explicit Suspension(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    Kind _kind;
    float _seconds = 0;
    std::function<bool()> _condition;
};

/// Resumes after the next frame's updates, also at time scale 0.
inline Suspension NextFrame() { return Suspension(Suspension::Kind::Frame); }

/// Resumes once this frame is drawn; asked for at that point, once the next one is.
inline Suspension EndOfFrame() { return Suspension(Suspension::Kind::EndOfFrame); }

inline Suspension NextFixedStep() { return Suspension(Suspension::Kind::FixedStep); }

/// Both wait at least until the next frame.
inline Suspension Seconds(float seconds) { return Suspension(Suspension::Kind::Seconds, seconds); }
inline Suspension RealSeconds(float seconds) { return Suspension(Suspension::Kind::RealSeconds, seconds); }

/// Tests `condition` at once, going straight on when it holds, and then once a frame.
template <class Condition>
Suspension Until(Condition condition) {
    // g++ 12 can destroy a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: a routine's locals stay put");
    return Suspension(std::function<bool()>(condition));
}

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : _run(run) {}

    bool IsRunning() const;

    /// Harmless when it has ended. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

    Suspension operator co_await() const;

private:
    Ref<RoutineRun> _run;
};

}  // namespace Engine
