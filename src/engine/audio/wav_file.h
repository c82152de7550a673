#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// A sound file as tools/synth writes it: 16-bit stereo behind a plain 44-byte header.
struct WavFile {
    static constexpr int Channels = 2;

    std::filesystem::path path;
    int sampleRate = 0;
    size_t frames = 0;

    /// Reads the header alone. None when the file is missing, cut short or of another kind.
    static std::optional<WavFile> Open(const std::filesystem::path& path);

    /// Left and right in turn; empty when the file can no longer be read.
    std::vector<int16_t> ReadSamples() const;
};

}  // namespace Engine
