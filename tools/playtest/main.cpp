/*
 * Runs the game without a window as a server on standard input and output. main reads the options
 * and builds the driver, then Serve passes each line to the interpreter and prints its answer
 * until an ending is requested. An exception that leaves either of them ends up on standard error
 * with a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/strings.h"
#include "engine/core/utc_text.h"
#include "playtest/driver.h"
#include "playtest/interpreter.h"

namespace Playtest {

namespace {

constexpr int LargestShot = 8192;

int ShotSide(const std::string& size, size_t axis) {
    const std::vector<std::string_view> sides = Engine::Split(size, 'x');
    // A text without exactly two parts gives 0, which the range check below rejects along with
    // unreadable numbers. "540x960" gives 540 for axis 0 and 960 for axis 1.
    const int side = sides.size() == 2 ? Engine::ParseNumber<int>(sides[axis]).value_or(0) : 0;
    if (side < 1 || side > LargestShot) throw std::runtime_error("--size takes a size such as 540x960.");
    return side;
}

void Serve(Driver& driver, uint64_t seed) {
    // A script that stops listening still gets its game closed in order.
    std::signal(SIGPIPE, SIG_IGN);

    Interpreter interpreter(driver, seed);
    for (std::string line; interpreter.RequestedEnding() == Interpreter::Ending::None;) {
        // The end of the input counts as "quit", so the loop ends even if the script never asks
        // for it.
        if (!std::getline(std::cin, line)) line = "quit";
        // Flushed line by line, because a script that waits for the answer before it sends more
        // would otherwise hang.
        std::cout << interpreter.Execute(line).Text() << '\n' << std::flush;
    }
    // _Exit runs no destructors and no exit handlers, so the game gets no chance to shut down,
    // unlike with Quit below.
    if (interpreter.RequestedEnding() == Interpreter::Ending::Kill) std::_Exit(EXIT_SUCCESS);
    driver.Quit();
}

}  // namespace

}  // namespace Playtest

int main(int argc, char** argv) try {
    Korvane::GameOptions options;
    uint64_t seed = 1;
    std::string clock;
    std::string size = "540x960";
    CLI::App command("Plays Moxaland without a window: one command a line in, one line of JSON out.");
    Korvane::AddGameOptions(command, options);
    command.get_option("--save-dir")->required();
    command.add_option("--seed", seed, "The seed of all chance; 1 by default")->option_text("N");
    command.add_option("--clock", clock, "Where the wall clock starts, as 2030-01-01T12:00:00Z")->option_text("TIME");
    command.add_option("--size", size, "The size of shots; 540x960 by default")->option_text("WxH");
    CLI11_PARSE(command, argc, argv);

    options.seed = seed;
    options.clock = Engine::ParseUtc(clock);
    if (!clock.empty() && !options.clock)
        throw std::runtime_error("--clock takes a time such as 2030-01-01T12:00:00Z.");

    Playtest::Driver driver(options, Playtest::ShotSide(size, 0), Playtest::ShotSide(size, 1));
    Playtest::Serve(driver, seed);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
