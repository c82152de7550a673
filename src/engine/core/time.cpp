/*
 * Keeps the clocks of the running game in one shared record. BeginFrame advances them by the
 * length of a frame and adds the scaled part to a store of unstepped time, which NextFixedStep
 * spends one step at a time. It has to be called until it returns false, because that last call
 * also ends the mode in which Delta reports the fixed step.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <optional>

#include "engine/core/per_game.h"

namespace Engine {

namespace {

constexpr double LongestFrame = 0.1;
constexpr double FixedStepSeconds = 1.0 / 60;
// Keeps frames of exactly one step from alternating between none and two through rounding.
constexpr double StepTolerance = 1e-7;

struct Clocks {
    int64_t frame = 0;
    int64_t scaleChanges = 0;
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    bool inFixedStep = false;
    std::optional<UtcTime> simulatedUtc;
    std::chrono::duration<double> sinceSimulatedUtc{};
};

}  // namespace

float Time::Delta() {
    const Clocks& clocks = PerGame<Clocks>();
    return clocks.inFixedStep ? FixedDelta : clocks.delta;
}

float Time::RealDelta() { return PerGame<Clocks>().realDelta; }
double Time::Now() { return PerGame<Clocks>().now; }
double Time::RealNow() { return PerGame<Clocks>().realNow; }
int64_t Time::Frame() { return PerGame<Clocks>().frame; }
float Time::Scale() { return PerGame<Clocks>().scale; }
int64_t Time::ScaleChanges() { return PerGame<Clocks>().scaleChanges; }

void Time::SetScale(float scale) {
    Clocks& clocks = PerGame<Clocks>();
    // A negative or NaN scale fails the comparison and becomes 0.
    clocks.scale = scale > 0 ? std::min(scale, 100.0f) : 0;
    ++clocks.scaleChanges;
}

UtcTime Time::UtcNow() {
    const Clocks& clocks = PerGame<Clocks>();
    if (clocks.simulatedUtc) return *clocks.simulatedUtc + std::chrono::round<TimeSpan>(clocks.sinceSimulatedUtc);
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

void Time::SimulateUtc(UtcTime time) {
    Clocks& clocks = PerGame<Clocks>();
    clocks.simulatedUtc = time;
    clocks.sinceSimulatedUtc = {};
}

float Time::FixedStepFraction() {
    // A step taken within the tolerance can leave the store just below zero, hence the lower
    // bound.
    return static_cast<float>(std::clamp(PerGame<Clocks>().unstepped / FixedStepSeconds, 0.0, 1.0));
}

void Time::BeginFrame(double seconds) {
    Clocks& clocks = PerGame<Clocks>();
    // A stall of half a second counts as 0.1, which is six fixed steps at scale 1.
    const double real = std::clamp(seconds, 0.0, LongestFrame);
    const double game = real * clocks.scale;
    ++clocks.frame;
    clocks.realDelta = static_cast<float>(real);
    clocks.delta = static_cast<float>(game);
    clocks.realNow += real;
    clocks.now += game;
    clocks.unstepped += game;
    // Adds the unclamped length, so the simulated wall clock keeps up through stalls that the game
    // clocks cut short.
    clocks.sinceSimulatedUtc += std::chrono::duration<double>(seconds);
}

bool Time::NextFixedStep() {
    Clocks& clocks = PerGame<Clocks>();
    clocks.inFixedStep = clocks.scale > 0 && clocks.unstepped >= FixedStepSeconds - StepTolerance;
    if (clocks.inFixedStep) clocks.unstepped -= FixedStepSeconds;
    return clocks.inFixedStep;
}

}  // namespace Engine
