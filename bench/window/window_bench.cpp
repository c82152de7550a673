// The game in its real window, drawn every frame, played by the bot: how long each frame takes, how many draw calls
// a fight takes, and how soon the first frame is up. For a display with software GL: see bench/README.md.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <numeric>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/enum_names.h"
#include "engine/core/per_game.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "playtest/bot.h"
#include "playtest/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using State = Playtest::Sight::State;

constexpr double SecondsOnATab = 3;
constexpr int MostSecondsToHome = 30;
constexpr double SecondsOfPlayAfterHome = 60;
constexpr double MostSecondsOfARun = 1200;

/// Notes the time between the ends of two frames, which holds everything that the frame did, and its draw calls. A
/// launch's first frame holds the game's start-up instead: it is the first-frame figure, kept apart from the others.
class Frames {
public:
    explicit Frames(Engine::Window& window) : _window(window) {}

    void Draw() {
        _window.PumpEvents();
        _window.Present();
        const Clock::time_point now = Clock::now();
        if (std::exchange(_launching, false)) {
            _startUps.push_back(Milliseconds(now - _last).count());
        } else {
            _milliseconds.push_back(Milliseconds(now - _last).count());
            _screens.push_back(Screen());
        }
        _last = now;
        const bool fighting = Playtest::Sight::GameState() == State::Gameplay;
        if (fighting) _mostDrawCallsInAFight = std::max(_mostDrawCallsInAFight, _window.DrawCalls());
        _mostDrawCalls = std::max(_mostDrawCalls, _window.DrawCalls());
    }

    /// A launch starts now: its first frame's time, start-up included, is not one of a run's frames.
    void Launch() {
        _last = Clock::now();
        _launching = true;
    }

    void Report() const {
        std::vector<double> sorted = _milliseconds;
        std::ranges::sort(sorted);
        const auto over = [&](double limit) {
            return std::ranges::count_if(sorted, [=](double ms) { return ms > limit; });
        };
        const double p99 = sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
        fmt::print(
            "frames: {}; median {:.2f} ms, 99th percentile {:.2f} ms, slowest {:.1f} ms; over 16 ms: {} ({:.2f}%),"
            " over 100 ms: {}\n",
            sorted.size(), sorted[sorted.size() / 2], p99, sorted.back(), over(16),
            100.0 * static_cast<double>(over(16)) / static_cast<double>(sorted.size()), over(100));
        std::vector<std::size_t> slowest(_milliseconds.size());
        std::iota(slowest.begin(), slowest.end(), 0);
        std::ranges::sort(slowest, std::greater<>(), [&](std::size_t i) { return _milliseconds[i]; });
        slowest.resize(std::min<std::size_t>(slowest.size(), SlowestShown));
        fmt::print("slowest: {}\n", fmt::join(slowest | std::views::transform([&](std::size_t i) {
                                                  return fmt::format("{:.0f} ms ({})", _milliseconds[i], _screens[i]);
                                              }),
                                              ", "));
        fmt::print("first frames, start-up included, kept apart: {:.0f} ms\n", fmt::join(_startUps, " ms, "));
        fmt::print("draw calls: at most {} in a fight, {} on any screen\n", _mostDrawCallsInAFight, _mostDrawCalls);
        fmt::print("aims: 99% under 16 ms ({}), none over 100 ms ({}), at most 60 draw calls in a fight ({})\n",
                   p99 < 16 ? "met" : "missed", over(100) == 0 ? "met" : "missed",
                   _mostDrawCallsInAFight <= 60 ? "met" : "missed");
    }

private:
    static constexpr std::size_t SlowestShown = 5;

    static std::string_view Screen() {
        return Engine::PerGame<Engine::Scene>().Name() == "boot" ? "loading"
                                                                 : Engine::NameOf(Playtest::Sight::GameState());
    }

    Engine::Window& _window;
    Clock::time_point _last = Clock::now();
    std::vector<double> _milliseconds;
    std::vector<double> _startUps;
    /// Where each frame was: the loading screen or the game's state.
    std::vector<std::string_view> _screens;
    bool _launching = true;
    int _mostDrawCallsInAFight = 0;
    int _mostDrawCalls = 0;
};

Korvane::GameOptions Options(const std::filesystem::path& saves) { return {.saveFolder = saves, .seed = 1}; }

/// Draws each of the driver's frames in the window. The loading screen waits for the screen's refresh, where the rest
/// of the game does not: without that wait, a frame's time is what the frame itself costs.
void Prepare(Engine::Window& window, Frames& frames, Playtest::Driver& driver) {
    Engine::PerGame<Engine::Display>().verticalSync = false;
    Engine::PerGame<Engine::Scene>().SetWarmUp(std::bind_front(&Engine::Window::Prepare, &window));
    driver.SetDraw([&] { frames.Draw(); });
}

/// A first launch, played through its first level.
void FirstLaunch(Playtest::Driver& driver, Engine::Window& window, Frames& frames, Clock::time_point started) {
    Prepare(window, frames, driver);
    driver.Frame();
    fmt::print("first frame up {:.0f} ms after the start (aim: 400 ms)\n",
               Milliseconds(Clock::now() - started).count());
    const Playtest::Outcome outcome = Playtest::Bot(driver).Play(MostSecondsOfARun);
    fmt::print("first level: {} after {:.0f} s\n", outcome.stopped, outcome.seconds);
    driver.Pause();
    driver.Quit();
}

/// The next launch, which opens at home: each tab of it in turn, then a while of play.
void NextLaunch(Engine::Window& window, Frames& frames, const std::filesystem::path& saves) {
    Playtest::Driver driver(Options(saves));
    Prepare(window, frames, driver);
    for (int second = 0; Playtest::Sight::GameState() != State::Home; ++second) {
        if (second > MostSecondsToHome) throw std::runtime_error("the next launch did not open at home");
        driver.Wait(1);
    }
    for (const Engine::SceneObject* tab : Playtest::Find("Canvas/Screens/Home/Bar/Tabs").ActiveChildren()) {
        driver.Tap(Playtest::PathOf(*tab));
        driver.Wait(SecondsOnATab);
    }
    const Playtest::Outcome outcome = Playtest::Bot(driver).Play(SecondsOfPlayAfterHome);
    fmt::print("from home: {} after {:.0f} s\n", outcome.stopped, outcome.seconds);
    driver.Pause();
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
    const Clock::time_point started = Clock::now();
    if (argc != 2) {
        std::cerr << "usage: window_bench SAVE_DIR (an empty folder; it is left at home for the idle measurement)\n";
        return 2;
    }
    const std::filesystem::path saves = argv[1];
    // As the game does, the window opens while the first launch loads.
    std::future<std::unique_ptr<Playtest::Driver>> loading =
        std::async(std::launch::async, [&saves] { return std::make_unique<Playtest::Driver>(Options(saves)); });
    Engine::Window window("Moxaland");
    Frames frames(window);
    FirstLaunch(*loading.get(), window, frames, started);
    frames.Launch();
    NextLaunch(window, frames, saves);
    frames.Report();
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
