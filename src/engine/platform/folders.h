#pragma once

#include <filesystem>

namespace Engine {

/// Where the game's files are. They start out relative to the executable, which lives in a build folder of the project.
struct Folders {
    Folders();

    std::filesystem::path executable;
    std::filesystem::path data;
    std::filesystem::path art;
    /// The sounds as rendered by the build.
    std::filesystem::path sounds;
};

}  // namespace Engine
