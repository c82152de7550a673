/*
 * Measures the peak and loudness of a stereo sound and writes it as a WAV file. Loudness and
 * writing are done by objects that advance by a limited number of frames per call, so a caller can
 * spread the work out. `Loudness` and `WriteWav` are the same objects run to their end in one go.
 */
#include "synth/stereo.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Synth {
namespace {

// Two channels of two bytes each.
constexpr uint32_t FrameSize = 4;

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The cast keeps the lowest eight bits, so 300 in two bytes becomes 44, 1. Negative samples
    // arrive wrapped to unsigned, and their low two bytes are the two's complement that WAV
    // expects.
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
    LoudnessMeter meter(sound, seconds);
    while (meter.Advance(std::numeric_limits<std::size_t>::max())) {
    }
    return meter.Result();
}

bool WriteWav(const Stereo& sound, const std::filesystem::path& file) {
    WavWriter writer(sound, file);
    while (writer.Advance(std::numeric_limits<std::size_t>::max())) {
    }
    return writer.Succeeded();
}

LoudnessMeter::LoudnessMeter(const Stereo& sound, double seconds)
    : _sound(sound),
      _window(static_cast<size_t>(seconds * SampleRate)),
      _power(sound[0].size()),
      _noRumble{Filter(FilterKind::High, 60, 0.5f), Filter(FilterKind::High, 60, 0.5f)},
      _treble{Filter(FilterKind::High, 1200, 0.5f), Filter(FilterKind::High, 1200, 0.5f)} {}

bool LoudnessMeter::Advance(std::size_t frames) {
    // Each frame's power first, the left channel's share before the right's; then the loudest window of it.
    if (_weighed < _power.size()) {
        // Taking the minimum with what is left first keeps the sum from overflowing when `frames`
        // is the largest possible number.
        const std::size_t end = _weighed + std::min(frames, _power.size() - _weighed);
        for (std::size_t channel = 0; channel < _sound.size(); ++channel) {
            for (std::size_t i = _weighed; i < end; ++i) {
                const float body = _noRumble[channel](_sound[channel][i]);
                const float top = _treble[channel](body);
                // Adds up both channels. Treble that passes both filters counts 1 + 1.5 = 2.5
                // times, about 4 dB.
                _power[i] += body * body + 1.5f * top * top;
            }
        }
        _weighed = end;
        // True even after the last frame, because the window pass is still to come.
        return true;
    }
    const std::size_t end = _summed + std::min(frames, _power.size() - _summed);
    for (; _summed < end; ++_summed) {
        // Slides the window: with a window of 3, frame 3 enters as frame 0 leaves.
        _sum += _power[_summed] - (_summed >= _window ? _power[_summed - _window] : 0);
        _most = std::max(_most, _sum);
    }
    return _summed < _power.size();
}

// Divides by the full window, so a shorter sound counts as if followed by silence. Total silence
// gives minus infinity.
float LoudnessMeter::Result() const { return 10 * std::log10(_most / _window); }

WavWriter::WavWriter(const Stereo& sound, const std::filesystem::path& file) : _sound(sound) {
    const uint32_t dataSize = sound[0].size() * FrameSize;
    std::string bytes = "RIFF";
    // The bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data chunk's
    // header, then the samples.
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

    std::error_code ignored;
    // A failure here is not lost: the file then fails to open, and `Advance` and `Succeeded` see
    // it in the stream.
    std::filesystem::create_directories(file.parent_path(), ignored);
    _out.open(file, std::ios::binary);
    _out << bytes;
}

bool WavWriter::Advance(std::size_t frames) {
    // Flushed before the stream is tested, so an error in writing the last buffered bytes still
    // counts.
    if (_written == _sound[0].size()) _out.flush();
    if (!_out.good() || _written == _sound[0].size()) return false;
    const std::size_t end = _written + std::min(frames, _sound[0].size() - _written);
    std::string bytes;
    bytes.reserve((end - _written) * FrameSize);
    // Left and right alternate. Samples must lie within -1 to 1 by now, as larger ones would wrap
    // round instead of clipping.
    for (; _written < end; ++_written)
        for (const auto& channel : _sound) AppendLittleEndian(bytes, std::lrint(channel[_written] * INT16_MAX), 2);
    _out << bytes;
    return _out.good();
}

}  // namespace Synth
