#include "synth/stereo.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "synth/filter.h"

namespace Synth {
namespace {

/// The power of each frame, with the lowest bass taken out and the treble raised by 4 dB.
std::vector<float> HeardPower(const Stereo& sound) {
    std::vector<float> power(sound[0].size());
    for (const auto& channel : sound) {
        Filter noRumble(FilterKind::High, 60, 0.5f);
        Filter treble(FilterKind::High, 1200, 0.5f);
        for (size_t i = 0; i < channel.size(); ++i) {
            const float body = noRumble(channel[i]);
            const float top = treble(body);
            power[i] += body * body + 1.5f * top * top;
        }
    }
    return power;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

float Peak(const Stereo& sound) {
    float peak = 0;
    for (const auto& channel : sound)
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness(const Stereo& sound, double seconds) {
    const std::vector<float> power = HeardPower(sound);
    const auto window = static_cast<size_t>(seconds * SampleRate);
    double sum = 0;
    double most = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, sum);
    }
    return 10 * std::log10(most / window);
}

bool WriteWav(const Stereo& sound, const std::filesystem::path& file) {
    constexpr uint32_t FrameSize = 4;
    const uint32_t dataSize = sound[0].size() * FrameSize;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the six fields that follow.
    AppendLittleEndian(bytes, 1, 2);   // Plain integer samples.
    AppendLittleEndian(bytes, sound.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * FrameSize, 4);
    AppendLittleEndian(bytes, FrameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits in a sample.
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < sound[0].size(); ++i)
        for (const auto& channel : sound) AppendLittleEndian(bytes, std::lrint(channel[i] * INT16_MAX), 2);

    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    return (out << bytes).flush().good();
}

}  // namespace Synth
