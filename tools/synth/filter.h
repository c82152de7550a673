/*
 * Filters one sample per call, carrying its state in two integrators, so each signal needs a
 * filter of its own and its samples in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/recipe.h"

namespace Synth {

constexpr int SampleRate = 44100;

/// A two-pole state-variable filter. It stays stable while it is being retuned.
class Filter {
public:
    explicit Filter(FilterKind kind, float hertz = 1000, float resonance = 0.7f)
        : _kind(kind), _damping(1 / resonance) {
        Tune(hertz);
    }

    void Tune(float hertz) {
        // tan grows without bound towards half the sample rate, so the cutoff is held at 0.45 of
        // it, 19845 Hz.
        _step = std::tan(std::numbers::pi_v<float> * std::min(hertz / SampleRate, 0.45f));
        _scale = 1 / (1 + _step * (_step + _damping));
    }

    float operator()(float input) {
        const float band = _scale * (_band + _step * (input - _low));
        const float low = _low + _step * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        switch (_kind) {
        case FilterKind::Low: return low;
        // The damping factor brings the band's peak to unit gain, whatever the resonance.
        case FilterKind::Band: return _damping * band;
        case FilterKind::High: return input - _damping * band - low;
        default: return input;
        }
    }

private:
    FilterKind _kind;
    float _damping;
    float _step = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

}  // namespace Synth
