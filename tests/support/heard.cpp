/*
 * Measures recorded sound for the tests: its loudness, and which semitone is strongest in it,
 * found by trying one after another.
 */
#include "support/heard.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/audio.h"

float Level(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

float StrongestTone(std::span<const float> samples) {
    double strongest = 0;
    double tone = 0;
    // Tries 110 Hz (-24) to 3520 Hz (36); silence beats no tone and returns 0.
    for (int semitone = -24; semitone <= 36; ++semitone) {
        const double hertz = 440 * std::exp2(semitone / 12.0);
        const double step = 2 * std::numbers::pi * hertz / Engine::Audio::LoopbackRate;
        std::complex<double> sum;
        // Samples that swing at this pitch add up, while others cancel out.
        for (size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, step * i) * double{samples[i]};
        if (std::abs(sum) > strongest) {
            strongest = std::abs(sum);
            tone = hertz;
        }
    }
    return tone;
}
