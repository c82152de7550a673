#pragma once

#include <CLI/CLI.hpp>

#include "app/game.h"

namespace Korvane {

/// The options that the game and playtest share. For a main.cpp alone: the parser is slow to compile.
inline void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--save-dir", options.saveFolder, "Keep the saves in this folder")->option_text("DIR");
    command.add_option("--data", options.dataFolder, "Read the designer data from this folder")->option_text("DIR");
    command.add_option("--language", options.language, "Play in this language, not the system's")->option_text("CODE");
    command.add_flag("--dev", options.dev, "Switch the developer tools on");
    command.add_option("--scene", options.scene, "Start in this scene of data/scenes")->option_text("NAME");
}

}  // namespace Korvane
