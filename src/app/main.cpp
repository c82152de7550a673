/*
 * Reads the command line, then either checks the data or plays the game in its window until that
 * closes. Loading and opening the window overlap, and meet before the first frame. The loop hands
 * each frame the real time since the last pass. Exceptions, those of the loading thread included,
 * end in `main`, which prints them and returns a failure code.
 */
#include <chrono>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <utility>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/per_game.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"

namespace Korvane {

namespace {

void Play(const GameOptions& options) {
    using Clock = std::chrono::steady_clock;
    using Status = Engine::Window::Status;

    // The game loads on a thread of its own while the window opens: each takes about a tenth of a second.
    std::future<std::unique_ptr<Game>> loading =
        std::async(std::launch::async, [&options] { return std::make_unique<Game>(options); });
    // Should this throw, the future's destructor still waits for the loading thread, which reads
    // `options`.
    Engine::Window window("Moxaland");
    // `get` throws again here what the load threw. Declared after the window, the game is
    // destroyed before it, so the warm-up's pointer to the window outlasts the game.
    const std::unique_ptr<Game> loaded = loading.get();
    Game& game = *loaded;
    Engine::Audio::OpenDevice();
    Engine::PerGame<Engine::Scene>().SetWarmUp(std::bind_front(&Engine::Window::Prepare, &window));

    Clock::time_point lastFrame = Clock::now();
    for (Status status = window.PumpEvents(); status != Status::Closed; status = window.PumpEvents()) {
        const Clock::time_point now = Clock::now();
        // `lastFrame` moves on in paused passes too, so the first frame after a 10 s pause does
        // not get 10 s at once.
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        game.SetPaused(status == Status::Paused);
        if (game.IsPaused()) continue;
        game.Frame(elapsed.count(), [&window] { window.Present(); });
        window.WaitForNextFrame();
    }
    game.Quit();
}

}  // namespace

}  // namespace Korvane

int main(int argc, char** argv) try {
    Korvane::GameOptions options;
    bool onlyCheckData = false;
    CLI::App command("Moxaland: fight through rooms of enemies with what your claw catches.");
    Korvane::AddGameOptions(command, options);
    command.add_flag("--check-data", onlyCheckData, "Report every mistake in the data, and exit");
    // The macro returns from `main` itself after `--help` or a wrong option.
    CLI11_PARSE(command, argc, argv);

    onlyCheckData ? Korvane::Game::CheckData(options) : Korvane::Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
