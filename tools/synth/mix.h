#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "synth/filter.h"
#include "synth/recipe.h"
#include "synth/stereo.h"

namespace Synth {

/// Plays a recipe and brings it to its loudness. An effect ends in silence; what rings past the end of a loop is heard
/// at its start, so that it repeats without a seam. The same recipe always gives the same samples.
Stereo Mix(const Recipe& recipe);

/// `Mix` a piece at a time, so that a game can make its sounds between its frames: a piece is a note, or a stretch of
/// one pass over the whole sound. It gives the very samples that `Mix` gives.
class Mixing {
public:
    explicit Mixing(Recipe recipe);
    Mixing(const Mixing&) = delete;
    Mixing& operator=(const Mixing&) = delete;
    ~Mixing();

    /// Does the next piece of the work. False once the sound is done.
    bool Advance();

    /// The sound, once `Advance` has said that it is done.
    Stereo Take();

private:
    enum class Stage { Notes, Echo, Reverb, Offset, Wrap, Measure, Gain, Done };
    struct Room;

    void PlayNote();
    void Echo();
    void Reverberate();
    void TakeOutOffset();
    void Wrap();
    void Measure();
    void Gain();
    void NextStage(Stage stage);

    Recipe _recipe;
    Stage _stage = Stage::Notes;
    Stereo _sound;
    std::vector<float> _echo;
    std::vector<float> _reverb;

    std::size_t _track = 0;
    std::size_t _note = 0;
    std::vector<float> _trackSamples;
    std::map<std::tuple<float, float, float>, std::vector<float>> _notes;

    /// Which channel or repeat a pass is at, and where.
    std::size_t _pass = 0;
    std::size_t _frame = 0;
    std::optional<Filter> _filter;
    std::unique_ptr<Room> _room;
    std::optional<LoudnessMeter> _meter;
    float _gain = 1;
};

}  // namespace Synth
