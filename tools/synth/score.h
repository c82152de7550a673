#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "synth/recipe.h"

namespace Synth {

constexpr int BeatsPerBar = 4;

/// What is wrong with a list of notes or chords.
struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A harmony that holds from `beat` until the next one.
struct Chord {
    double beat = 0;
    int root = 0;            ///< Semitones above C.
    std::vector<int> tones;  ///< Semitones above the root.
};

/// How a list of notes is to be played. Times are in beats.
struct Phrasing {
    float tempo = 60;
    float swing = 0;  ///< How late the second half of each beat comes.
    std::vector<Chord> chords;

    float step = 1;
    float start = 0;
    std::optional<float> end;  ///< The list repeats until here.
    float hold = 0.9f;         ///< The share of its time for which a note is held.
    int low = 48;              ///< Notes taken from the chords begin at this pitch.
    float transpose = 0;
};

// These throw `ScoreError`. The notation is described in assets/sounds/README.md.

/// "A4" is 69.
int ParsePitch(std::string_view name);
std::vector<Chord> ParseChords(std::string_view text);
std::vector<Note> ParseNotes(std::string_view text, const Phrasing& phrasing);

}  // namespace Synth
