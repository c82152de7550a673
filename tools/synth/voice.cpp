/*
 * Renders a note by adding up the layers of its instrument. For each layer an oscillator feeds a
 * filter, and the result is scaled by an envelope. Pitch, cutoff and level are functions of the
 * time since the note began and are refreshed per block, while phase and filter carry on from
 * sample to sample.
 */
#include "synth/voice.h"

#include <random>

#include "synth/filter.h"

namespace Synth {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

/// Pitch, cutoff and level are worked out once for this many samples.
constexpr size_t Block = 16;

/// Falls from 1 at time 0 to exactly 0 at `seconds`, quickly at first like a struck bar.
float Decay(float time, float seconds) {
    constexpr float Steepness = 6;
    // What the exponential has left at the end; subtracting it and rescaling makes the curve land
    // on 0. Halfway through, the value is already down to about 0.047.
    const float floor = std::exp(-Steepness);
    return time < seconds ? (std::exp(-Steepness * time / seconds) - floor) / (1 - floor) : 0;
}

float ValueAt(const Fade& fade, float time) { return fade.amount * Decay(time, fade.seconds); }

float ValueAt(const Wobble& wobble, float time) { return wobble.depth * std::sin(Turn * wobble.hertz * time); }

float Duration(const Layer& layer, const Note& note) {
    // Without sustain the layer rings for its own time and ignores the note's length.
    return layer.sustain > 0 ? note.length + layer.release : layer.attack + layer.decay;
}

float Level(const Layer& layer, const Note& note, float time) {
    // Half a cosine rises from 0 to 1, then the level falls from 1 to `sustain`.
    float level = time < layer.attack ? (1 - std::cos(Turn / 2 * time / layer.attack)) / 2
                                      : std::lerp(layer.sustain, 1.0f, Decay(time - layer.attack, layer.decay));
    // Scales whatever level was reached, so a note released during its attack fades without a
    // jump.
    if (layer.sustain > 0 && time > note.length) level *= Decay(time - note.length, layer.release);
    return layer.gain * level * (1 + ValueAt(layer.tremolo, time));
}

float Frequency(const Layer& layer, const Note& note, float time) {
    // Slides evenly in semitones over the note's length, then stays at `endPitch` through the
    // release.
    const float pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0f));
    const float base = layer.hertz > 0 ? layer.hertz : 440 * std::exp2((pitch - 69) / 12);
    return base * layer.ratio * std::exp2((ValueAt(layer.bend, time) + ValueAt(layer.vibrato, time)) / 12);
}

float Wrap(float phase) { return phase - std::floor(phase); }

/// A sawtooth with its jump rounded over two samples, which keeps it from aliasing.
float Saw(float phase, float step) {
    // The plain wave jumps from 1 to -1 where the phase wraps. The added squares bring both sides
    // to 0 there and vanish one `step` away.
    const auto square = [](float x) { return x * x; };
    if (phase < step) return 2 * phase - 1 + square(1 - phase / step);
    if (phase > 1 - step) return 2 * phase - 1 - square(1 - (1 - phase) / step);
    return 2 * phase - 1;
}

/// A plucked string: harmonics that die the sooner the higher they are.
float Pluck(float phase, float step, float time) {
    // Each harmonic is weighted by one more factor of this, so as it shrinks the upper ones fade
    // first. The fundamental keeps its weight and is left to the envelope.
    const float rolloff = 0.8f * std::exp(-4 * time);
    float sum = 0;
    float weight = 1;
    // Harmonics from 0.45 of the sample rate up are left out, as they would alias.
    for (float harmonic = 1; harmonic <= 8 && harmonic * step < 0.45f; ++harmonic, weight *= rolloff)
        sum += weight / std::sqrt(harmonic) * std::sin(Turn * harmonic * phase);
    return 0.7f * sum;
}

/// The raw wave of one layer.
class Oscillator {
public:
    Oscillator(const Layer& layer, unsigned seed) : _layer(layer), _noise(seed) {}

    void Tune(float hertz, float time) {
        _step = hertz / SampleRate;
        _time = time;
        // Phases are counted in turns, so the depth in radians is converted.
        _fm = ValueAt(_layer.fm, time) / Turn;
    }

    float Next() {
        // Adding up steps keeps the wave continuous when the pitch changes between blocks.
        _phase = Wrap(_phase + _step);
        if (_fm == 0) return Shape(_phase);
        _fmPhase = Wrap(_fmPhase + _step * _layer.fmRatio);
        return Shape(Wrap(_phase + _fm * std::sin(Turn * _fmPhase)));
    }

private:
    float Shape(float phase) {
        // Noise has no pitch, so it is handled before the check that silences tones too high for
        // the sample rate.
        if (_layer.wave == Wave::Noise)
            return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
        if (_step > 0.45f) return 0;
        switch (_layer.wave) {
        case Wave::Triangle: return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
        // Two saws half a turn apart differ by 1 in one half of the turn and -1 in the other, with
        // the rounded jumps kept.
        case Wave::Square: return Saw(Wrap(phase + 0.5f), _step) - Saw(phase, _step);
        case Wave::Saw: return Saw(Wrap(phase + 0.5f), _step);
        case Wave::Pluck: return Pluck(phase, _step, _time);
        default: return std::sin(Turn * phase);
        }
    }

    const Layer& _layer;
    std::minstd_rand _noise;
    float _phase = 0;
    float _fmPhase = 0;
    float _step = 0;
    float _time = 0;
    float _fm = 0;
};

void AddLayer(const Layer& layer, const Note& note, unsigned seed, std::vector<float>& samples) {
    // Rounds up to whole blocks, with one more when it already fits: 96 samples become 112. The
    // last block therefore aims past the layer's end, where the level is 0.
    const size_t length = (static_cast<size_t>(Duration(layer, note) * SampleRate) / Block + 1) * Block;
    // Only ever grows, so a short layer does not cut off a longer one before it.
    samples.resize(std::max(samples.size(), length));

    Oscillator oscillator(layer, seed);
    Filter filter(layer.filter, 0, layer.resonance);
    float level = 0;
    for (size_t first = 0; first < length; first += Block) {
        const float time = static_cast<float>(first + Block) / SampleRate;
        const float hertz = Frequency(layer, note, time);
        oscillator.Tune(hertz, time);
        filter.Tune(hertz * layer.cutoff * std::exp2(ValueAt(layer.sweep, time)));
        // Runs in a straight line from the level reached to the one due at the block's end, which
        // avoids clicks. `time` is that end.
        const float slope = (Level(layer, note, time) - level) / Block;
        for (size_t i = first; i < first + Block; ++i, level += slope) samples[i] += level * filter(oscillator.Next());
    }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, const Note& note) {
    std::vector<float> samples;
    // Derived from the pitch, so a like note renders the same again, while raising it per layer
    // gives noise layers different seeds.
    auto seed = static_cast<unsigned>(note.pitch * 7919);
    for (const Layer& layer : instrument) AddLayer(layer, note, ++seed, samples);
    return samples;
}

}  // namespace Synth
