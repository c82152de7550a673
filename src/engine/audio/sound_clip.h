#pragma once

#include <string_view>

namespace Engine {

class Fields;
struct DataNode;
struct WavFile;

/// A rendered sound, or none. Cheap to copy, and valid until the game ends.
///
/// Data names one by its recipe's path below assets/sounds, such as `ui/tap`. A sound that a `SoundMaker` makes is made
/// when it is first played or measured, unless the maker was quicker.
class SoundClip {
public:
    /// None when there is no such sound.
    static SoundClip Find(std::string_view name);

    void Read(Fields& fields, const DataNode& node);

    /// In seconds, at pitch 1; 0 for none.
    float Length() const;

    explicit operator bool() const { return _sound != nullptr; }
    bool operator==(const SoundClip&) const = default;

    /// What the library holds of each sound.
    struct Sound;

private:
    friend class AudioSource;

    /// None when it could not be made.
    const WavFile* File() const;

    Sound* _sound = nullptr;
};

}  // namespace Engine
