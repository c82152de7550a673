#include "synth/mix.h"

#include <map>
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

std::vector<float> RenderTrack(const Track& track) {
    // A tune uses few different notes, many times each.
    std::map<std::tuple<float, float, float>, std::vector<float>> rendered;
    std::vector<float> samples;
    for (const Note& note : track.notes) {
        auto& sound = rendered[{note.pitch, note.endPitch, note.length}];
        if (sound.empty()) sound = RenderNote(track.instrument, note);
        Add(samples, Frames(note.start), sound, note.strength * track.gain);
    }
    return samples;
}

/// Repeats `input` from side to side, duller and fainter each time.
void AddEcho(Stereo& sound, std::vector<float> input, size_t delay) {
    for (size_t repeat = 1; repeat <= 4; ++repeat) {
        Filter dull(FilterKind::Low, 3500);
        for (float& sample : input) sample = dull(sample);
        Add(sound[repeat % 2], repeat * delay, input, std::pow(0.45f, repeat - 1.0f));
    }
}

/// A small bright room: delay lines of unrelated lengths that all feed one another.
void AddReverb(Stereo& sound, const std::vector<float>& input) {
    constexpr std::array<size_t, 8> Lengths = {601, 773, 947, 1151, 1373, 1607, 1879, 2179};
    constexpr float SecondsToSilence = 1.1f;

    struct Line {
        std::vector<float> samples;
        float feedback = 0;
        size_t position = 0;
    };
    std::array<Line, Lengths.size()> lines;
    for (size_t n = 0; n < lines.size(); ++n)
        lines[n] = {std::vector<float>(Lengths[n]), std::pow(0.001f, Lengths[n] / (SecondsToSilence * SampleRate))};

    Filter noBoom(FilterKind::High, 250);
    std::array<float, Lengths.size()> heard{};
    for (size_t i = 0; i < sound[0].size(); ++i) {
        for (size_t n = 0; n < lines.size(); ++n)
            heard[n] += 0.7f * (lines[n].samples[lines[n].position] * lines[n].feedback - heard[n]);
        const float shared = std::accumulate(heard.begin(), heard.end(), 0.0f) * 2 / lines.size();
        const float entering = noBoom(i < input.size() ? input[i] : 0);
        for (size_t n = 0; n < lines.size(); ++n) {
            Line& line = lines[n];
            line.samples[line.position] = heard[n] - shared + (n & 2 ? entering : -entering);
            if (++line.position == line.samples.size()) line.position = 0;
            sound[n % 2][i] += 0.25f * heard[n];
        }
    }
}

Stereo PlayTracks(const Recipe& recipe) {
    Stereo sound;
    std::vector<float> echo;
    std::vector<float> reverb;
    for (const Track& track : recipe.tracks) {
        const std::vector<float> samples = RenderTrack(track);
        Add(sound[0], 0, samples, std::sqrt((1 - track.pan) / 2));
        Add(sound[1], 0, samples, std::sqrt((1 + track.pan) / 2));
        if (track.echo > 0) Add(echo, 0, samples, track.echo);
        if (track.reverb > 0) Add(reverb, 0, samples, track.reverb);
    }
    AddEcho(sound, std::move(echo), Frames(recipe.echoSeconds));
    const size_t length = std::max(sound[0].size(), sound[1].size()) + Frames(TailSeconds);
    for (auto& channel : sound) channel.resize(length);
    AddReverb(sound, reverb);

    for (auto& channel : sound) {
        Filter noOffset(FilterKind::High, 25);
        for (float& sample : channel) sample = noOffset(sample);
    }
    return sound;
}

void WrapAround(Stereo& sound, size_t length) {
    for (auto& channel : sound) {
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

/// Drops the end that nobody can hear, and fades what is left into silence.
void TrimTail(Stereo& sound) {
    const float quiet = Peak(sound) * 0.004f;
    size_t length = sound[0].size();
    while (length > 0 && std::max(std::abs(sound[0][length - 1]), std::abs(sound[1][length - 1])) <= quiet) --length;

    const size_t fade = length / 8;
    for (auto& channel : sound) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace

Stereo Mix(const Recipe& recipe) {
    Stereo sound = PlayTracks(recipe);
    if (recipe.loopSeconds)
        WrapAround(sound, Frames(*recipe.loopSeconds));
    else
        TrimTail(sound);

    const float loudness = Loudness(sound, recipe.loopSeconds.value_or(EffectWindowSeconds));
    const float gain = std::pow(10.0f, (recipe.loudness - loudness) / 20);
    for (auto& channel : sound)
        for (float& sample : channel) sample *= gain;
    return sound;
}

}  // namespace Synth
