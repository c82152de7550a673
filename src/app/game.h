#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/platform/runtime.h"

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
