/*
 * Plays one random turn at a time: either a pause and resume, or a touch on a button or any point,
 * followed by a rest. Every choice draws from the same dice, so adding, removing or reordering a
 * roll changes all that follows for a given seed.
 */
#include "playtest/monkey.h"

#include "engine/render/painter.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float PauseChance = 0.02f;
constexpr float ButtonChance = 0.55f;
constexpr float DragChance = 0.3f;
constexpr float LongestPause = 1;
constexpr float LongestDrag = 0.7f;
constexpr float LongestRest = 0.8f;

}  // namespace

std::optional<std::string> Monkey::TakeTurn() {
    if (Roll() < PauseChance) {
        _driver.Pause();
        _driver.Wait(Roll() * LongestPause);
        _driver.Resume();
    } else {
        const Vec2 position = Roll() < ButtonChance ? AnyButton() : AnyPoint();
        Touch(position, Roll() < DragChance);
    }
    // Mostly short: a tap that lands in the middle of what the last one started finds the most faults.
    const float rest = Roll();
    _driver.Wait(rest * rest * LongestRest);
    _driver.Frame();
    return std::nullopt;
}

void Monkey::Touch(Vec2 position, bool drag) {
    // A random point can land on a debug tool even though Targets leaves those out.
    if (IsDebugTool(HitAt(position).value_or(""))) return;
    if (drag) {
        const Vec2 end = AnyPoint();
        _driver.Drag(position, end, Roll() * LongestDrag);
    } else {
        _driver.Tap(position);
    }
}

Vec2 Monkey::AnyPoint() { return CanvasSize * Vec2{Roll(), Roll()}; }

Vec2 Monkey::AnyButton() {
    const std::vector<Target> targets = Targets();
    return targets.empty() ? AnyPoint() : targets[_dice() % targets.size()].centre;
}

// Keeps the top 24 bits, as many as a float holds exactly. The largest result is 1 - 2^-24, so
// rounding never yields 1.
float Monkey::Roll() { return static_cast<float>(_dice() >> 40) * 0x1p-24f; }

}  // namespace Playtest
