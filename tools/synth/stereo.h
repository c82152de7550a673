#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <vector>

#include "synth/filter.h"

namespace Synth {

/// A left and a right channel of equal length, at `SampleRate`, with full scale at 1.
using Stereo = std::array<std::vector<float>, 2>;

float Peak(const Stereo& sound);

/// How loud the loudest `seconds` of a sound are, in decibels from full scale, weighted as the ear hears them.
float Loudness(const Stereo& sound, double seconds);

/// Writes a 16-bit WAV file, making its folder. Returns false when that fails.
bool WriteWav(const Stereo& sound, const std::filesystem::path& file);

/// `Loudness`, measured a stretch at a time. The sound must outlive it and stay as it is.
class LoudnessMeter {
public:
    LoudnessMeter(const Stereo& sound, double seconds);

    /// Measures up to `frames` more. False once the whole sound is measured.
    bool Advance(std::size_t frames);

    /// Once the whole sound is measured.
    float Result() const;

private:
    const Stereo& _sound;
    std::size_t _window;
    /// The power of each frame, with the lowest bass taken out and the treble raised by 4 dB.
    std::vector<float> _power;
    std::array<Filter, 2> _noRumble;
    std::array<Filter, 2> _treble;
    std::size_t _weighed = 0;
    std::size_t _summed = 0;
    double _sum = 0;
    double _most = 0;
};

/// `WriteWav`, a stretch at a time. The sound must outlive it and stay as it is.
class WavWriter {
public:
    WavWriter(const Stereo& sound, const std::filesystem::path& file);

    /// Writes up to `frames` more. False once the whole sound is written, or the writing failed.
    bool Advance(std::size_t frames);

    /// Whether the whole sound was written.
    bool Succeeded() const { return _written == _sound[0].size() && _out.good(); }

private:
    const Stereo& _sound;
    std::ofstream _out;
    std::size_t _written = 0;
};

}  // namespace Synth
