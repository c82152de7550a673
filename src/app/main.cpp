#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) try {
    Korvane::GameOptions options;
    bool onlyCheckData = false;
    CLI::App command("Moxaland: fight through rooms of enemies with what your claw catches.");
    Korvane::AddGameOptions(command, options);
    command.add_flag("--check-data", onlyCheckData, "Report every mistake in the data, and exit");
    CLI11_PARSE(command, argc, argv);

    Korvane::Game::CheckData(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
