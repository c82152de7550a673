/*
 * Turns sound recipes into WAV files in small steps. The constructor lists the recipes, sorts them
 * into the order of making and reads the instruments they share. `Bake` works down that queue
 * until a deadline, while `Make` drives one named sound to its end. Both go through `Advance`, and
 * since each Sound carries its own progress, `Make` picks up what `Bake` has begun.
 */
#include "app/web/sound_baker.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/data/data_node.h"
#include "engine/platform/folders.h"
#include "synth/mix.h"

namespace Korvane {

namespace fs = std::filesystem;

namespace {

/// The page packs the recipes beside the art.
const fs::path RecipeFolder = "/assets/sounds";

/// What a piece of the writing of a sound takes on: a few milliseconds' worth.
constexpr std::size_t WrittenFrames = 1 << 15;

/// The music that the game asks for as soon as it has loaded: home's, and the fight's, which a first launch goes
/// straight to. They are made while the loading screen shows, so that the game does not wait for them when it starts.
constexpr std::array FirstMusic = {"music/home", "music/fight"};

/// That music first, then the effects, then the rest of the music.
int Turn(const std::string& name) {
    // The two names in FirstMusic give 0 and 1, which is why the effects get 2 and the other music
    // 3; a longer list needs these numbers raised.
    const auto first = std::find(FirstMusic.begin(), FirstMusic.end(), name);
    if (first != FirstMusic.end()) return static_cast<int>(first - FirstMusic.begin());
    return name.starts_with("music/") ? 3 : 2;
}

}  // namespace

SoundBaker::SoundBaker() : _recipes(RecipeFolder) {
    const fs::path instruments = _recipes / "instruments.yaml";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_recipes, error)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".yaml" || path == instruments) continue;
        // The name is the path below the recipe folder without its extension:
        // `/assets/sounds/music/home.yaml` gives `music/home`.
        const std::string name = path.lexically_relative(_recipes).replace_extension().generic_string();
        _queue.push_back({.name = name, .recipe = path, .file = Engine::Folders().sounds / (name + ".wav")});
    }
    if (error) Engine::Log::Error("cannot list the sound recipes in {}: {}", _recipes.string(), error.message());
    std::stable_sort(_queue.begin(), _queue.end(), [](const Sound& a, const Sound& b) {
        return std::pair(Turn(a.name), a.name) < std::pair(Turn(b.name), b.name);
    });
    // The map holds positions in the queue, so it is filled only after the sort.
    for (std::size_t i = 0; i < _queue.size(); ++i) _byName.emplace(_queue[i].name, i);

    Engine::DataErrors errors;
    const Engine::DataNode::Ptr root = Engine::ReadYaml(instruments.string(), instruments.string(), errors);
    Synth::Instruments read = Synth::ReadInstruments(*root, errors);
    // With errors `_instruments` stays empty, and a sound then fails at its first `Advance`.
    if (errors.Any())
        Engine::Log::Error("{}", fmt::join(errors.Lines(), "\n"));
    else
        _instruments = std::move(read);
}

// Defined here, where Mixing and WavWriter are complete types, as the `unique_ptr` members need to
// delete them.
SoundBaker::~SoundBaker() = default;

bool SoundBaker::Knows(std::string_view name) const { return _byName.find(name) != _byName.end(); }

bool SoundBaker::Make(std::string_view name, const fs::path& file) {
    const auto found = _byName.find(name);
    if (found == _byName.end()) return false;
    Sound& sound = _queue[found->second];
    sound.file = file;
    while (Advance(sound)) {
    }
    return sound.isMade;
}

void SoundBaker::Bake(Clock::time_point deadline) {
    while (_next < _queue.size() && Clock::now() < deadline) {
        // False means that this sound is made or has failed, and only then does `_next` move on.
        // The clock is read between pieces, so the last piece may run past the deadline.
        if (!Advance(_queue[_next]) && ++_next == _queue.size()) {
            const std::chrono::duration<double> took = Clock::now() - _started;
            Engine::Log::Info("made the {} sounds in {:.1f} s", _queue.size(), took.count());
        }
    }
}

// The stage is told by what the sound holds: neither mixing nor writer means that the recipe is
// unread, mixing alone that it is being mixed, and both that it is being written.
bool SoundBaker::Advance(Sound& sound) {
    if (sound.isMade || sound.isBroken) return false;
    if (!_instruments) {
        Fail(sound, "the instruments could not be read");
        return false;
    }
    if (!sound.mixing) {
        Engine::DataErrors errors;
        const Engine::DataNode::Ptr root = Engine::ReadYaml(sound.recipe.string(), sound.recipe.string(), errors);
        Synth::Recipe recipe = Synth::ReadRecipe(*root, *_instruments, errors);
        if (errors.Any()) {
            Fail(sound, fmt::to_string(fmt::join(errors.Lines(), "\n")));
            return false;
        }
        sound.mixing = std::make_unique<Synth::Mixing>(std::move(recipe));
        return true;
    }
    if (!sound.writer) {
        if (sound.mixing->Advance()) return true;
        sound.made = sound.mixing->Take();
        sound.writer = std::make_unique<Synth::WavWriter>(sound.made, sound.file);
        return true;
    }
    if (sound.writer->Advance(WrittenFrames)) return true;

    // The outcome is read before the writer goes, and the mix is dropped because the queue keeps
    // its Sounds after they are made.
    const bool written = sound.writer->Succeeded();
    sound.writer.reset();
    sound.mixing.reset();
    sound.made = {};
    if (!written) {
        Fail(sound, fmt::format("cannot write {}", sound.file.string()));
        return false;
    }
    sound.isMade = true;
    return false;
}

void SoundBaker::Fail(Sound& sound, const std::string& why) {
    sound.isBroken = true;
    sound.writer.reset();
    sound.mixing.reset();
    Engine::Log::Error("cannot make the sound {}: {}", sound.name, why);
}

}  // namespace Korvane
