#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

using TimeSpan = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<TimeSpan>;

/// The game's three clocks: game time, which follows the time scale; real time, which does not; and the wall clock.
class Time {
public:
    static constexpr float FixedDelta = 1.0f / 60;

    /// Seconds of game time in this frame; `FixedDelta` during a fixed step.
    static float Delta();
    static float RealDelta();

    /// Seconds since the game started.
    static double Now();
    static double RealNow();

    static int64_t Frame();

    /// A new scale counts from the next frame on.
    static float Scale();
    static void SetScale(float scale);

    /// Counts the calls of `SetScale`, so that whoever borrowed the scale can tell that someone else has set it since.
    static int64_t ScaleChanges();

    static UtcTime UtcNow();

    /// Detaches the wall clock from the device's: it now reads `time` and moves on with the frames.
    static void SimulateUtc(UtcTime time);

    /// How far game time has run past the last fixed step, as a fraction of a step.
    static float FixedStepFraction();

private:
    friend class Runtime;

    static void BeginFrame(double seconds);

    /// Enters the next fixed step that is due; false, and out of the fixed steps, when none is.
    static bool NextFixedStep();
};

}  // namespace Engine
