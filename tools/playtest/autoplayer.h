#pragma once

#include <optional>
#include <string>

namespace Playtest {

class Driver;

/// Why an automatic player stopped: "time", "stalled" or "run_ended"; and after how long.
struct Outcome {
    std::string stopped;
    double seconds = 0;
};

/// The base of the bot and the monkey: it takes turns until the time is up or the game stalls.
/// A stall is timed across calls, so that many short ones find it too.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : _driver(driver) {}
    virtual ~Autoplayer() = default;

    /// The last turn is finished, so it may run a little over.
    Outcome Play(double seconds);

protected:
    /// Does one thing, which takes at least a frame. Returns a reason to stop, if there is one.
    virtual std::optional<std::string> TakeTurn() = 0;

    /// Differs whenever the game has moved on. It leaves out what changes by itself, such as a countdown's text.
    static std::string Situation();

    Driver& _driver;

private:
    bool HasStalled(double secondsPassed);

    std::string _situation;
    double _lifelessSeconds = 0;
};

}  // namespace Playtest
