#pragma once

#include <array>
#include <filesystem>
#include <vector>

namespace Synth {

/// A left and a right channel of equal length, at `SampleRate`, with full scale at 1.
using Stereo = std::array<std::vector<float>, 2>;

float Peak(const Stereo& sound);

/// How loud the loudest `seconds` of a sound are, in decibels from full scale, weighted as the ear hears them.
float Loudness(const Stereo& sound, double seconds);

/// Writes a 16-bit WAV file, making its folder. Returns false when that fails.
bool WriteWav(const Stereo& sound, const std::filesystem::path& file);

}  // namespace Synth
