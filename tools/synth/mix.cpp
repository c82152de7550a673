/*
 * Turns a recipe into stereo samples through a chain of stages, of which each call of Advance does
 * one piece. Notes are summed into a track, and the track is panned into the sound and copied to
 * its sends. Echo and room are added from those, the offset is filtered out, a loop is wrapped or
 * an effect trimmed, and the result is measured and scaled. Stages keep their place in _pass and
 * _frame between calls. Their order matters: the loudness has to be measured on the finished
 * shape.
 */
#include "synth/mix.h"

#include <map>
#include <memory>
#include <numeric>
#include <tuple>

#include "synth/filter.h"
#include "synth/voice.h"

namespace Synth {
namespace {

/// Time left after the last note for the echo and the room to die away.
constexpr double TailSeconds = 2;

/// The ear judges a short sound by about this much of it.
constexpr double EffectWindowSeconds = 0.2;

size_t Frames(double seconds) { return std::lround(seconds * SampleRate); }

void Add(std::vector<float>& to, size_t start, const std::vector<float>& samples, float gain) {
    to.resize(std::max(to.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) to[start + i] += gain * samples[i];
}

/// Drops the end that nobody can hear, and fades what is left into silence.
void TrimTail(Stereo& sound) {
    // 0.004 of the peak is about 48 dB below it.
    const float quiet = Peak(sound) * 0.004f;
    size_t length = sound[0].size();
    while (length > 0 && std::max(std::abs(sound[0][length - 1]), std::abs(sound[1][length - 1])) <= quiet) --length;

    // The last eighth fades linearly. Of 800 frames the last 100 are scaled, from 0.99 at frame
    // 700 down to 0 at the very end.
    const size_t fade = length / 8;
    for (auto& channel : sound) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

/// How many frames a piece of a pass over the whole sound takes at most.
constexpr size_t PieceFrames = 1 << 14;

// In frames, from about 14 to 49 ms. All are primes, so the repeats of different lines seldom
// coincide and no single pitch rings out.
constexpr std::array<size_t, 8> ReverbLengths = {601, 773, 947, 1151, 1373, 1607, 1879, 2179};

}  // namespace

/// A small bright room: delay lines of unrelated lengths that all feed one another.
struct Mixing::Room {
    struct Line {
        std::vector<float> samples;
        float feedback = 0;
        size_t position = 0;
    };

    Room() {
        constexpr float SecondsToSilence = 1.1f;
        for (size_t n = 0; n < lines.size(); ++n) {
            // The feedback makes each line fall by 60 dB in SecondsToSilence. A longer line comes
            // round less often, so it has to lose more each time: about 0.92 for 601 frames and
            // 0.73 for 2179.
            lines[n] = {std::vector<float>(ReverbLengths[n]),
                        std::pow(0.001f, ReverbLengths[n] / (SecondsToSilence * SampleRate))};
        }
    }

    void Add(Stereo& sound, const std::vector<float>& input, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            // Each line's oldest sample is read here before the second loop overwrites it. The 0.7
            // is a low-pass, which dulls the sound a little on every round.
            for (size_t n = 0; n < lines.size(); ++n)
                heard[n] += 0.7f * (lines[n].samples[lines[n].position] * lines[n].feedback - heard[n]);
            // Taking twice the mean from each line mixes them all without adding energy, so the
            // feedback alone decides how long the room rings.
            const float shared = std::accumulate(heard.begin(), heard.end(), 0.0f) * 2 / lines.size();
            // The room plays on past the end of its input, with silence going in.
            const float entering = noBoom(i < input.size() ? input[i] : 0);
            for (size_t n = 0; n < lines.size(); ++n) {
                Line& line = lines[n];
                line.samples[line.position] = heard[n] - shared + (n & 2 ? entering : -entering);
                if (++line.position == line.samples.size()) line.position = 0;
                // Even lines are heard on the left and odd ones on the right, which gives the room
                // its width.
                sound[n % 2][i] += 0.25f * heard[n];
            }
        }
    }

    std::array<Line, ReverbLengths.size()> lines;
    Filter noBoom{FilterKind::High, 250};
    std::array<float, ReverbLengths.size()> heard{};
};

Mixing::Mixing(Recipe recipe) : _recipe(std::move(recipe)) {}

Mixing::~Mixing() = default;

bool Mixing::Advance() {
    switch (_stage) {
    case Stage::Notes: PlayNote(); break;
    case Stage::Echo: Echo(); break;
    case Stage::Reverb: Reverberate(); break;
    case Stage::Offset: TakeOutOffset(); break;
    case Stage::Wrap: Wrap(); break;
    case Stage::Measure: Measure(); break;
    case Stage::Gain: Gain(); break;
    case Stage::Done: break;
    }
    return _stage != Stage::Done;
}

Stereo Mixing::Take() { return std::move(_sound); }

/// A tune uses few different notes, many times each, so each track renders each of its notes once.
void Mixing::PlayNote() {
    if (_track < _recipe.tracks.size() && _note < _recipe.tracks[_track].notes.size()) {
        const Track& track = _recipe.tracks[_track];
        // Room for the whole track at once: growing it note by note would copy it again and again.
        if (_note == 0) {
            double end = 0;
            for (const Note& note : track.notes) end = std::max(end, note.start + note.length);
            _trackSamples.reserve(Frames(end + TailSeconds));
        }
        const Note& note = track.notes[_note++];
        // The strength is left out of the key because it is applied as a gain when the note is
        // added, so loud and soft soundings share one rendering.
        auto& sound = _notes[{note.pitch, note.endPitch, note.length}];
        if (sound.empty()) sound = RenderNote(track.instrument, note);
        Synth::Add(_trackSamples, Frames(note.start), sound, note.strength * track.gain);
        return;
    }
    if (_track < _recipe.tracks.size()) {
        // The track joins the mix, and its sends to the echo and the room.
        const Track& track = _recipe.tracks[_track];
        const size_t length = _trackSamples.size();
        const auto grow = [length](std::vector<float>& to) { to.resize(std::max(to.size(), length)); };
        if (_frame == 0) {
            for (auto& channel : _sound) grow(channel);
            if (track.echo > 0) grow(_echo);
            if (track.reverb > 0) grow(_reverb);
        }
        // The squares of the two gains add up to 1, so a track keeps its power wherever it is
        // placed: the centre gives 0.707 on each side, and a pan of -1 gives 1 and 0.
        const float left = std::sqrt((1 - track.pan) / 2);
        const float right = std::sqrt((1 + track.pan) / 2);
        const size_t end = std::min(_frame + PieceFrames, length);
        for (; _frame < end; ++_frame) {
            const float sample = _trackSamples[_frame];
            _sound[0][_frame] += left * sample;
            _sound[1][_frame] += right * sample;
            if (track.echo > 0) _echo[_frame] += track.echo * sample;
            if (track.reverb > 0) _reverb[_frame] += track.reverb * sample;
        }
        if (_frame < length) return;
        _frame = 0;
        _trackSamples.clear();
        // The keys do not name the instrument, so notes kept for the next track would sound with
        // the wrong one.
        _notes.clear();
        _note = 0;
        if (++_track < _recipe.tracks.size()) return;
    }
    NextStage(Stage::Echo);
}

/// Repeats the echoed tracks from side to side, duller and fainter each time.
void Mixing::Echo() {
    constexpr size_t Repeats = 4;
    // Runs from 1 to 4: odd repeats go to the right and even ones to the left, with gains of 1,
    // 0.45, 0.2 and 0.09.
    const size_t repeat = _pass + 1;
    if (_frame == 0) {
        _filter.emplace(FilterKind::Low, 3500);
        std::vector<float>& to = _sound[repeat % 2];
        to.resize(std::max(to.size(), repeat * Frames(_recipe.echoSeconds) + _echo.size()));
    }
    const size_t end = std::min(_frame + PieceFrames, _echo.size());
    std::vector<float>& to = _sound[repeat % 2];
    const size_t start = repeat * Frames(_recipe.echoSeconds);
    const float gain = std::pow(0.45f, repeat - 1.0f);
    for (; _frame < end; ++_frame) {
        // Filtered in place, so each repeat starts from the already dulled samples of the one
        // before.
        _echo[_frame] = (*_filter)(_echo[_frame]);
        to[start + _frame] += gain * _echo[_frame];
    }
    if (_frame < _echo.size()) return;
    _frame = 0;
    if (++_pass < Repeats) return;

    // The echo may have left the channels at different lengths. The room writes to both at the
    // same frame, so they are made equal here, with the tail added.
    const size_t length = std::max(_sound[0].size(), _sound[1].size()) + Frames(TailSeconds);
    for (auto& channel : _sound) channel.resize(length);
    _room = std::make_unique<Room>();
    NextStage(Stage::Reverb);
}

void Mixing::Reverberate() {
    const size_t end = std::min(_frame + PieceFrames, _sound[0].size());
    _room->Add(_sound, _reverb, _frame, end);
    _frame = end;
    if (_frame < _sound[0].size()) return;
    _room.reset();
    NextStage(Stage::Offset);
}

void Mixing::TakeOutOffset() {
    std::vector<float>& channel = _sound[_pass];
    // A fresh filter for each channel, or the end of the left one would ring into the start of the
    // right.
    if (_frame == 0) _filter.emplace(FilterKind::High, 25);
    const size_t end = std::min(_frame + PieceFrames, channel.size());
    for (; _frame < end; ++_frame) channel[_frame] = (*_filter)(channel[_frame]);
    if (_frame < channel.size()) return;
    _frame = 0;
    if (++_pass < _sound.size()) return;
    // A loop is not trimmed, since its length is fixed by the recipe and its tail is needed by
    // Wrap.
    if (!_recipe.loopSeconds) TrimTail(_sound);
    NextStage(_recipe.loopSeconds ? Stage::Wrap : Stage::Measure);
}

/// What rings past the end of a loop is heard at its start.
void Mixing::Wrap() {
    const size_t length = Frames(*_recipe.loopSeconds);
    std::vector<float>& channel = _sound[_pass];
    // Frames before the loop's end are already in place. With a loop of 88200 frames, frame 90000
    // is added to frame 1800.
    if (_frame == 0) _frame = length;
    const size_t end = std::min(_frame + PieceFrames, channel.size());
    for (; _frame < end; ++_frame) channel[_frame % length] += channel[_frame];
    if (_frame < channel.size()) return;
    // Cuts off the tail that has been folded in, or pads a sound shorter than its loop with
    // silence.
    channel.resize(length);
    _frame = 0;
    if (++_pass < _sound.size()) return;
    NextStage(Stage::Measure);
}

void Mixing::Measure() {
    if (!_meter) _meter.emplace(_sound, _recipe.loopSeconds.value_or(EffectWindowSeconds));
    if (_meter->Advance(PieceFrames)) return;
    // The difference in decibels as a factor: a sound measured at -29 for a loudness of -23 needs
    // 6 dB, about 2.0. Nothing here limits the peak, so the caller has to check for clipping.
    _gain = std::pow(10.0f, (_recipe.loudness - _meter->Result()) / 20);
    _meter.reset();
    NextStage(Stage::Gain);
}

void Mixing::Gain() {
    std::vector<float>& channel = _sound[_pass];
    const size_t end = std::min(_frame + PieceFrames, channel.size());
    for (; _frame < end; ++_frame) channel[_frame] *= _gain;
    if (_frame < channel.size()) return;
    _frame = 0;
    if (++_pass < _sound.size()) return;
    NextStage(Stage::Done);
}

// The stages take a _frame of 0 as the sign to set up their buffers or filters, so both counters
// have to be cleared on each change.
void Mixing::NextStage(Stage stage) {
    _stage = stage;
    _pass = 0;
    _frame = 0;
}

Stereo Mix(const Recipe& recipe) {
    Mixing mixing(recipe);
    while (mixing.Advance()) {
    }
    return mixing.Take();
}

}  // namespace Synth
