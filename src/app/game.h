#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/runtime.h"

namespace Engine {
class SoundMaker;
}

namespace Korvane {

/// How a game is to be started. What is left empty is taken from the machine.
struct GameOptions {
    std::filesystem::path saveFolder;
    std::filesystem::path dataFolder;
    std::string language;
    std::string scene = "boot";
    bool dev = false;
    std::optional<uint64_t> seed;
    /// Where a simulated wall clock starts.
    std::optional<Engine::UtcTime> clock;
    /// Makes the sounds that the build did not render.
    std::shared_ptr<Engine::SoundMaker> sounds;
};

/// Moxaland with its data, saves, services and first scene loaded, ready for its first frame.
/// The window, playtest and the tests all start it here.
class Game final : public Engine::Runtime {
public:
    /// Throws `std::runtime_error`, with the lines to show, when the game cannot start.
    explicit Game(const GameOptions& options);

    /// Loads all the data and nothing else. Throws with a "file:line: message" for each mistake.
    static void CheckData(const GameOptions& options);
};

}  // namespace Korvane
