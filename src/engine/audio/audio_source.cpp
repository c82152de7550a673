/*
 * Plays clips through the game's Mixer and keeps a Voice for each, so that the clock alone tells
 * how much of it is left. `remaining` is right as of `_settledAt`, so `Settle` must run before a
 * pause, a change of pitch or a new voice.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"

namespace Engine {
namespace {

/// At a pitch of 0 a sound would never end.
constexpr float LowestPitch = 0.01f;

}  // namespace

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("loop", loop);
    f("volume", _volume, Between(0, 1));
    f("pitch", _pitch, Positive);
    f("maxOverlap", _maxOverlap, Positive);
}

// Silences the source's `PlayOnce` sounds too, while `PlayOnce` itself plays over what is there.
void AudioSource::Play() {
    Stop();
    Start(clip, 1, loop);
}

void AudioSource::PlayOnce(SoundClip sound, float volumeScale) { Start(sound, Clamp01(volumeScale), false); }

void AudioSource::SetPaused(bool paused) {
    Settle();
    for (Voice& voice : _voices) {
        voice.isPaused = paused;
        PerGame<Mixer>().SetPaused(voice.id, paused);
    }
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) PerGame<Mixer>().Stop(voice.id);
    _voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& voice) { return !voice.isPaused && Remaining(voice) > 0; });
}

void AudioSource::SetVolume(float volume) {
    // Volume does not change how fast a voice advances, so nothing needs settling.
    _volume = Clamp01(volume);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    _pitch = std::max(pitch, LowestPitch);
    AdjustVoices();
}

void AudioSource::Start(SoundClip sound, float volumeScale, bool loops) {
    const WavFile* file = sound && IsLive() ? sound.File() : nullptr;
    if (!file) return;
    Settle();
    Mixer& mixer = PerGame<Mixer>();
    // `Settle` has already dropped the voices that ended. The one nearest its end gives way, and a
    // loop, with infinity remaining, goes only when nothing else is left.
    if (Count(_voices) >= _maxOverlap) {
        const auto oldest = std::min_element(_voices.begin(), _voices.end(), ByKey(&Voice::remaining));
        mixer.Stop(oldest->id);
        _voices.erase(oldest);
    }
    _voices.push_back({.id = mixer.Start(*file, _volume * volumeScale, _pitch, loops),
                       .volumeScale = volumeScale,
                       .remaining = loops ? std::numeric_limits<double>::infinity() : sound.Length()});
}

double AudioSource::Remaining(const Voice& voice) const {
    // Counted in seconds at a pitch of 1: with 3 left and a pitch of 2, one second later 1 is
    // left.
    return voice.remaining - (voice.isPaused ? 0 : (Time::RealNow() - _settledAt) * _pitch);
}

/// Brings the voices up to the present, before something changes how fast they advance.
void AudioSource::Settle() {
    // Each voice is worked out from the old `_settledAt`, so that moves last.
    for (Voice& voice : _voices) voice.remaining = Remaining(voice);
    std::erase_if(_voices, [](const Voice& voice) { return voice.remaining <= 0; });
    _settledAt = Time::RealNow();
}

void AudioSource::AdjustVoices() const {
    for (const Voice& voice : _voices) PerGame<Mixer>().Adjust(voice.id, _volume * voice.volumeScale, _pitch);
}

}  // namespace Engine
