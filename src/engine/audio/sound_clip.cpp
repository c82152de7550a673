#include "engine/audio/sound_clip.h"

#include <fmt/core.h>

#include <map>

#include "engine/audio/wav_file.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/platform/folders.h"

namespace Engine {
namespace {

/// Every name that has been asked for. Only headers are read here; the mixer reads a sound when it first plays it.
struct SoundLibrary {
    std::map<std::string, std::optional<WavFile>> files;
};

}  // namespace

SoundClip SoundClip::Find(std::string_view name) {
    const auto [entry, isNew] = PerGame<SoundLibrary>().files.try_emplace(std::string(name));
    std::optional<WavFile>& file = entry->second;
    if (isNew) file = WavFile::Open(PerGame<Folders>().sounds / (entry->first + ".wav"));

    SoundClip clip;
    if (file) clip._file = &*file;
    return clip;
}

void SoundClip::Read(Fields& fields, const DataNode& node) {
    *this = {};
    if (node.kind == DataNode::Kind::None || !fields.Expect(node, DataNode::Kind::Scalar)) return;
    *this = Find(node.text);
    if (!*this) fields.Error(node, fmt::format("there is no sound '{}'", node.text));
}

float SoundClip::Length() const { return _file ? static_cast<float>(_file->frames) / _file->sampleRate : 0; }

}  // namespace Engine
