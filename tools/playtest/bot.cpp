#include "playtest/bot.h"

#include <algorithm>

#include "playtest/driver.h"

namespace Playtest {

namespace {

constexpr double ThinkingSeconds = 0.5;
constexpr double PatienceSeconds = 120;
constexpr Engine::Vec2 Thumb{540, 1550};

}  // namespace

std::optional<std::string> Bot::TakeTurn() {
    const std::string before = Situation();
    const double start = _driver.Elapsed();

    const auto reach = [](const Target& target) { return (target.centre - Thumb).Length(); };
    if (const std::vector<Target> targets = Targets(); !targets.empty())
        _driver.Tap(std::ranges::min(targets, {}, reach).centre);
    _driver.Wait(ThinkingSeconds);

    _fruitlessSeconds = Situation() == before ? _fruitlessSeconds + _driver.Elapsed() - start : 0;
    if (_fruitlessSeconds >= PatienceSeconds) return "stalled";
    return std::nullopt;
}

}  // namespace Playtest
