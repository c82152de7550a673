#include "app/web/sound_baker.h"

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

/// The music that is likeliest to be heard first: a first launch goes straight to a fight.
constexpr std::array FirstMusic = {"music/fight", "music/home"};

/// Effects first; then the music, the likeliest first.
int Turn(const std::string& name) {
    if (!name.starts_with("music/")) return 0;
    const auto first = std::find(FirstMusic.begin(), FirstMusic.end(), name);
    return 1 + static_cast<int>(first - FirstMusic.begin());
}

}  // namespace

SoundBaker::SoundBaker() : _recipes(RecipeFolder) {
    const fs::path instruments = _recipes / "instruments.yaml";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_recipes, error)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".yaml" || path == instruments) continue;
        const std::string name = path.lexically_relative(_recipes).replace_extension().generic_string();
        _queue.push_back({.name = name, .recipe = path, .file = Engine::Folders().sounds / (name + ".wav")});
    }
    if (error) Engine::Log::Error("cannot list the sound recipes in {}: {}", _recipes.string(), error.message());
    std::stable_sort(_queue.begin(), _queue.end(), [](const Sound& a, const Sound& b) {
        return std::pair(Turn(a.name), a.name) < std::pair(Turn(b.name), b.name);
    });
    for (std::size_t i = 0; i < _queue.size(); ++i) _byName.emplace(_queue[i].name, i);

    Engine::DataErrors errors;
    const Engine::DataNode::Ptr root = Engine::ReadYaml(instruments.string(), instruments.string(), errors);
    Synth::Instruments read = Synth::ReadInstruments(*root, errors);
    if (errors.Any())
        Engine::Log::Error("{}", fmt::join(errors.Lines(), "\n"));
    else
        _instruments = std::move(read);
}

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
        if (!Advance(_queue[_next])) ++_next;
    }
}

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
    if (sound.mixing->Advance()) return true;

    const Synth::Stereo made = sound.mixing->Take();
    sound.mixing.reset();
    if (!Synth::WriteWav(made, sound.file)) {
        Fail(sound, fmt::format("cannot write {}", sound.file.string()));
        return false;
    }
    sound.isMade = true;
    return false;
}

void SoundBaker::Fail(Sound& sound, const std::string& why) {
    sound.isBroken = true;
    sound.mixing.reset();
    Engine::Log::Error("cannot make the sound {}: {}", sound.name, why);
}

}  // namespace Korvane
