/*
 * Reads WAV files of one fixed layout. `Open` checks the header and the file's length and turns
 * the data size into frames, and `ReadSamples` later opens the file again and reads that many.
 */
#include "engine/audio/wav_file.h"

#include <bit>
#include <fstream>
#include <string_view>

namespace Engine {
namespace {

// The fields lie in file order without gaps, so the header is read in one go.
struct Header {
    char riff[4];
    uint32_t fileSize;
    char waveFormat[8];
    uint32_t formatSize;
    uint16_t encoding;
    uint16_t channels;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t frameSize;
    uint16_t sampleBits;
    char data[4];
    uint32_t dataSize;
};
// WAV numbers are little-endian and are used here without swapping bytes.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

// The tags must sit at these exact places, so a file with another chunk before `data` is refused.
bool IsPlayable(const Header& header) {
    return std::string_view(header.waveFormat, 8) == "WAVEfmt " && std::string_view(header.data, 4) == "data" &&
           header.channels == WavFile::Channels && header.sampleBits == 16 && header.sampleRate > 0;
}

}  // namespace

std::optional<WavFile> WavFile::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !IsPlayable(header)) return std::nullopt;
    if (in.seekg(0, std::ios::end).tellg() < std::streamoff(sizeof header + header.dataSize)) return std::nullopt;
    // 400 bytes of data make 100 frames of two 2-byte samples.
    return WavFile{path, header.sampleRate, header.dataSize / (Channels * sizeof(int16_t))};
}

std::vector<int16_t> WavFile::ReadSamples() const {
    std::vector<int16_t> samples(frames * Channels);
    std::ifstream in(path, std::ios::binary);
    // A short read fails the stream, so part of a sound is never returned.
    if (!in.seekg(sizeof(Header)).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t)))
        return {};
    return samples;
}

}  // namespace Engine
