#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// Makes the sounds that the build did not render, as in a web page, which makes them from their recipes while the game
/// runs. A game is handed one with `Audio::SetMaker` before its data loads.
class SoundMaker {
public:
    virtual ~SoundMaker() = default;

    /// Whether it has a sound of that name to make. Makes nothing.
    virtual bool Knows(std::string_view name) const = 0;

    /// Makes the sound into `file` now, unless that was done already. False when it cannot.
    virtual bool Make(std::string_view name, const std::filesystem::path& file) = 0;
};

}  // namespace Engine
