#pragma once

#include <string_view>

#include "engine/prefs/json.h"
#include "playtest/bot.h"
#include "playtest/monkey.h"

namespace Playtest {

/// Carries out playtest's commands, one line each. README.md lists them.
class Interpreter {
public:
    enum class Ending { None, Quit, Kill };

    Interpreter(Driver& driver, uint64_t seed)
        : _driver(driver), _bot(driver), _aimless(driver, seed), _monkey(driver, seed) {}

    /// Answers whatever the line holds: {"ok":true,...}, or {"ok":false,"error":"..."}.
    Engine::Json Execute(std::string_view line);

    /// What `quit` and `kill` asked for. The caller does it, after it has passed the answer on.
    Ending RequestedEnding() const { return _ending; }

private:
    Engine::Json Run(std::string_view command, std::string_view argument);
    Engine::Json RunWithoutArgument(std::string_view command);

    Driver& _driver;
    Bot _bot;
    Bot _aimless;
    Monkey _monkey;
    Ending _ending = Ending::None;
};

}  // namespace Playtest
