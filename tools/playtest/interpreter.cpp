/*
 * Splits a line into a command and its argument, checks the argument and passes it on to the
 * driver, one of the players or a report. The helpers at the top turn text into a checked value or
 * throw, so a command with a bad argument throws before it reaches the driver. Execute runs the
 * whole of it inside Answering, which makes the JSON answer. Commands that need an argument are
 * tried first, and RunWithoutArgument takes the rest.
 */
#include "playtest/interpreter.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/sight/reports.h"
#include "engine/core/strings.h"
#include "engine/core/utc_text.h"
#include "playtest/driver.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double LongestWait = 1e7;
constexpr float FarthestPoint = 1e6;

template <class T>
T Need(std::optional<T> value, std::string_view expected) {
    if (!value) throw std::runtime_error(fmt::format("expected {}", expected));
    return *value;
}

std::optional<Vec2> AsPoint(std::string_view text) {
    // Clamping the gap to the size keeps both substr calls in range when there is no blank. For
    // "270  480" the gap is 3, and Trim drops the second blank before Y is read.
    const size_t gap = std::min(text.find_first_of(" \t"), text.size());
    const auto x = ParseNumber<float>(text.substr(0, gap));
    const auto y = ParseNumber<float>(Trim(text.substr(gap)));
    // Written so that a NaN fails too, since a comparison with it is false.
    if (x && y && std::abs(*x) <= FarthestPoint && std::abs(*y) <= FarthestPoint) return Vec2{*x, *y};
    return std::nullopt;
}

Vec2 NeedPoint(std::string_view text) { return Need(AsPoint(text), "a position: X Y"); }

double NeedSeconds(std::string_view text) {
    // Text that is no number becomes -1, so it fails the same range check as a negative time.
    const double seconds = ParseNumber<double>(text).value_or(-1);
    return Need(seconds >= 0 && seconds <= LongestWait ? std::optional(seconds) : std::nullopt, "a number of seconds");
}

std::string NeedText(std::string_view text, std::string_view expected) {
    return Need(text.empty() ? std::nullopt : std::optional(std::string(text)), expected);
}

Json Answer(const Outcome& outcome) {
    return Json::Object({{"stopped", outcome.stopped}, {"seconds", outcome.seconds}});
}

}  // namespace

Json Interpreter::Execute(std::string_view line) {
    line = Trim(line);
    const size_t gap = std::min(line.find_first_of(" \t"), line.size());
    // For "tap 270 480" the gap is 3, which gives the command "tap" and the argument "270 480".
    return Answering([&] { return Run(line.substr(0, gap), Trim(line.substr(gap))); });
}

Json Interpreter::Run(std::string_view command, std::string_view argument) {
    if (command == "bot") return Answer(_bot.Play(NeedSeconds(argument)));
    if (command == "aimless") return Answer(_aimless.Play(NeedSeconds(argument)));
    if (command == "monkey") return Answer(_monkey.Play(NeedSeconds(argument)));
    if (command == "tap") {
        // Whatever does not read as a point is taken for a path, and that includes a pair of
        // numbers beyond FarthestPoint.
        const std::optional<Vec2> point = AsPoint(argument);
        return Json::Object({{"hit", point ? _driver.Tap(*point) : _driver.Tap(NeedText(argument, "X Y or a path"))}});
    }

    if (command == "wait") {
        _driver.Wait(NeedSeconds(argument));
    } else if (command == "down") {
        _driver.Down(NeedPoint(argument));
    } else if (command == "move") {
        _driver.Move(NeedPoint(argument));
    } else if (command == "type") {
        _driver.Type(NeedText(argument, "text"));
    } else if (command == "key") {
        _driver.Key(NeedText(argument, "a key's name"));
    } else if (command == "shot") {
        _driver.Shot(NeedText(argument, "a file name"));
    } else if (command == "clock") {
        Time::SimulateUtc(Need(ParseUtc(argument), "a time such as 2030-01-01T12:00:00Z"));
    } else if (argument.empty()) {
        // Tested after the named commands, so that a bare "wait" is told that it expects seconds.
        // It also means that "up 3" falls through to the error below.
        return RunWithoutArgument(command);
    } else {
        throw std::runtime_error(fmt::format("there is no command '{}' that takes an argument", command));
    }
    return {};
}

Json Interpreter::RunWithoutArgument(std::string_view command) {
    if (std::optional<Json> report = Report(command)) return std::move(*report);

    if (command == "up") {
        _driver.Up();
    } else if (command == "pause") {
        _driver.Pause();
    } else if (command == "resume") {
        _driver.Resume();
    } else if (command == "quit") {
        // Only noted here: the answer to this line still has to reach the script before the game
        // goes away.
        _ending = Ending::Quit;
    } else if (command == "kill") {
        _ending = Ending::Kill;
    } else {
        throw std::runtime_error(fmt::format("there is no command '{}'", command));
    }
    return {};
}

}  // namespace Playtest
