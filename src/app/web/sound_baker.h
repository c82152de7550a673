#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_maker.h"
#include "synth/recipe_reader.h"
#include "synth/stereo.h"

namespace Synth {
class Mixing;
class WavWriter;
}  // namespace Synth

namespace Korvane {

/// Makes the game's sounds from their recipes in the page, a piece at a time in what is left of its frames: the music
/// that the game starts with first, then the effects, then the rest of the music. A sound that is played before its
/// turn comes is made at once. Shipping the sounds made ahead would take several times as long to download as the rest
/// of the game.
class SoundBaker final : public Engine::SoundMaker {
public:
    using Clock = std::chrono::steady_clock;

    SoundBaker();
    ~SoundBaker() override;

    bool Knows(std::string_view name) const override;
    bool Make(std::string_view name, const std::filesystem::path& file) override;

    /// Goes on making sounds until `deadline`, or until all are made.
    void Bake(Clock::time_point deadline);

    /// Whether every sound is made.
    bool IsDone() const { return _next >= _queue.size(); }

private:
    struct Sound {
        std::string name;
        std::filesystem::path recipe;
        std::filesystem::path file;
        std::unique_ptr<Synth::Mixing> mixing;
        Synth::Stereo made;
        std::unique_ptr<Synth::WavWriter> writer;
        bool isMade = false;
        bool isBroken = false;
    };

    /// One piece of the sound's making. False once it is made, or cannot be.
    bool Advance(Sound& sound);
    void Fail(Sound& sound, const std::string& why);

    std::filesystem::path _recipes;
    std::optional<Synth::Instruments> _instruments;
    std::vector<Sound> _queue;
    std::map<std::string, std::size_t, std::less<>> _byName;
    std::size_t _next = 0;
    Clock::time_point _started = Clock::now();
};

}  // namespace Korvane
