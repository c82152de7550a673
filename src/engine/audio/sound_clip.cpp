/*
 * Looks sounds up by name and hands out clips that point into a library kept per game. `Find`
 * settles a name once, from the header of its file or else from the maker, and remembers a miss
 * too, so the maker must be set before the names it knows are asked for. `File` has a sound made
 * when it is first needed, which means that `Length` can trigger the making.
 */
#include "engine/audio/sound_clip.h"

#include <fmt/core.h>

#include <map>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/sound_maker.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/platform/folders.h"

namespace Engine {

struct SoundClip::Sound {
    std::string name;
    std::filesystem::path path;
    // Empty while the sound is still to be made, and for good if that fails.
    std::optional<WavFile> file;
    /// Whether it is for the maker to make, and has not been made yet.
    bool isToMake = false;
};

namespace {

/// Every name that has been asked for. Only headers are read here; the mixer reads a sound when it first plays it.
struct SoundLibrary {
    std::shared_ptr<SoundMaker> maker;
    // A map's nodes stay in place as names are added, which keeps the pointers in clips valid. An
    // empty optional marks a name without a sound.
    std::map<std::string, std::optional<SoundClip::Sound>, std::less<>> sounds;
};

}  // namespace

void Audio::SetMaker(std::shared_ptr<SoundMaker> maker) { PerGame<SoundLibrary>().maker = std::move(maker); }

SoundClip SoundClip::Find(std::string_view name) {
    SoundLibrary& library = PerGame<SoundLibrary>();
    const auto [entry, isNew] = library.sounds.try_emplace(std::string(name));
    std::optional<Sound>& sound = entry->second;
    if (isNew) {
        const std::filesystem::path path = PerGame<Folders>().sounds / (entry->first + ".wav");
        if (std::optional<WavFile> file = WavFile::Open(path))
            sound = Sound{.name = entry->first, .path = path, .file = std::move(file)};
        else if (library.maker && library.maker->Knows(name))
            sound = Sound{.name = entry->first, .path = path, .isToMake = true};
    }

    SoundClip clip;
    if (sound) clip._sound = &*sound;
    return clip;
}

void SoundClip::Read(Fields& fields, const DataNode& node) {
    *this = {};
    if (node.kind == DataNode::Kind::None || !fields.Expect(node, DataNode::Kind::Scalar)) return;
    *this = Find(node.text);
    if (!*this) fields.Error(node, fmt::format("there is no sound '{}'", node.text));
}

float SoundClip::Length() const {
    const WavFile* file = File();
    // 66150 frames at 44100 a second give 1.5 seconds. `WavFile::Open` refuses a rate of 0.
    return file ? static_cast<float>(file->frames) / file->sampleRate : 0;
}

const WavFile* SoundClip::File() const {
    if (!_sound) return nullptr;
    // The flag is cleared before the attempt, so making is tried and warned about once. The result
    // goes into the shared `Sound`, where every copy of the clip sees it.
    if (std::exchange(_sound->isToMake, false)) {
        const std::shared_ptr<SoundMaker>& maker = PerGame<SoundLibrary>().maker;
        if (maker && maker->Make(_sound->name, _sound->path)) _sound->file = WavFile::Open(_sound->path);
        if (!_sound->file) Log::Warning("cannot make the sound {}", _sound->name);
    }
    return _sound->file ? &*_sound->file : nullptr;
}

}  // namespace Engine
