#pragma once

#include <optional>
#include <vector>

namespace Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

enum class FilterKind { None, Low, Band, High };

/// An offset that starts at `amount` and has all but died away after `seconds`.
struct Fade {
    float amount = 0;
    float seconds = 1;
};

/// A periodic swing of `depth`, `hertz` times a second.
struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// One oscillator with its filter and envelope. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    float ratio = 1;  ///< Multiplies the note's frequency.
    float hertz = 0;  ///< When set, replaces the note's frequency: for drums.
    Fade bend;        ///< In semitones.
    Wobble vibrato;   ///< In semitones.
    Wobble tremolo;   ///< As a share of the level.
    Fade fm;          ///< In radians of phase.
    float fmRatio = 1;

    FilterKind filter = FilterKind::None;
    float cutoff = 1;  ///< Multiplies the layer's frequency, so filtered noise follows the notes too.
    float resonance = 0.7f;
    Fade sweep;  ///< Of the cutoff, in octaves.

    float attack = 0.003f;
    float decay = 0.3f;
    float sustain = 0;  ///< At 0 the layer rings for its decay, whatever the length of the note.
    float release = 0.08f;
};

using Instrument = std::vector<Layer>;

/// One sounding of an instrument. Times are in seconds, pitches in semitones with the A of 440 Hz at 69.
struct Note {
    double start = 0;
    float length = 0;
    float pitch = 69;
    float endPitch = 69;
    float strength = 1;
};

/// An instrument, what it plays and its place in the mix.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;
    float echo = 0;
    float reverb = 0;
};

/// Everything needed to render one sound.
struct Recipe {
    std::vector<Track> tracks;
    std::optional<double> loopSeconds;
    double echoSeconds = 0;
    float loudness = -23;  ///< In decibels, as `Loudness` measures it.
};

}  // namespace Synth
