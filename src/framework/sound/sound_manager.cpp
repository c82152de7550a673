/*
 * Plays the scene's sounds through pooled audio sources. Music has a single source, kept until
 * `StopMusic()`; effects have one for each clip in `_sources`, with a timer that `OnUpdate()` runs
 * down before `StopEffect()` gives the source back. `OnWake()` reads the volume scales from the
 * preferences and makes the manager known through `Singleton`; the setters save the scales again.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"

namespace Korvane {
namespace {

float SavedVolume(std::string_view key) {
    const float volume = Prefs::GetFloat(key, 1);
    // A saved NaN fails both comparisons and ends up as 1 too.
    if (volume >= 0 && volume <= 1) return volume;
    Log::Warning("the saved {} is {}, which is no volume", key, volume);
    return 1;
}

void GiveBack(AudioSource* source) {
    if (source) Pool::Despawn(source->Owner());
}

}  // namespace

void SoundManager::Describe(Fields& f) { f("worldSpaceAudio", _worldSpaceAudio, Template); }

void SoundManager::OnWake() {
    Singleton::Set(this);
    _musicVolumeScale = SavedVolume(MUSIC);
    _effectVolumeScale = SavedVolume(EFFECT);
}

void SoundManager::OnUpdate() {
    // Collected first, because `StopEffect()` removes from the map that the loop walks.
    std::vector<SoundClip> finished;
    for (auto& [clip, sound] : _sources) {
        sound.Timer -= Time::Delta();
        if (sound.Timer <= 0) finished.push_back(clip);
    }
    for (SoundClip clip : finished) StopEffect(clip);
}

void SoundManager::PlayEffect(SoundClip clip, float volume, float pitch) {
    if (!clip) return;
    AudioSource& source = GetAudioSource(clip);
    source.clip = clip;
    source.loop = false;
    source.SetPitch(pitch);
    source.SetVolume(volume);
    source.PlayOnce(clip, _effectVolumeScale);
}

void SoundManager::StopEffect(SoundClip clip) {
    if (const SoundData* sound = _sources.Find(clip)) GiveBack(sound->Source);
    _sources.Remove(clip);
}

void SoundManager::PlayMusic(SoundClip clip, float volume, float pitch) {
    if (!clip) return;
    if (!_musicSource) _musicSource = TakeSource();
    // Kept apart from the scale so that `SetMusicVolume()` can work out the product again: a base
    // of 0.5 at a scale of 0.8 plays at 0.4.
    _musicBaseVolume = volume;
    _musicSource->Stop();
    _musicSource->clip = clip;
    _musicSource->loop = true;
    _musicSource->SetPitch(pitch);
    _musicSource->SetVolume(_musicVolumeScale * volume);
    _musicSource->Play();
}

void SoundManager::SetPauseMusic(bool paused) {
    if (_musicSource) _musicSource->SetPaused(paused);
}

// Empties the field too, so the next `PlayMusic()` takes a new source.
void SoundManager::StopMusic() { GiveBack(std::exchange(_musicSource, nullptr)); }

void SoundManager::SetMusicVolume(float volume) {
    _musicVolumeScale = volume;
    Prefs::SetFloat(MUSIC, volume);
    if (_musicSource) _musicSource->SetVolume(_musicBaseVolume * volume);
}

void SoundManager::SetEffectVolume(float volume) {
    // Applies from the next `PlayEffect()` on; sources already playing are not touched here.
    _effectVolumeScale = volume;
    Prefs::SetFloat(EFFECT, volume);
}

AudioSource& SoundManager::GetAudioSource(SoundClip clip) {
    SoundData& sound = _sources[clip];
    if (!sound.Source) sound.Source = TakeSource();
    // A repeat keeps the clip's source and restarts its time: a clip of 2 seconds played again
    // after 1.5 is held until 3.5.
    sound.Timer = clip.Length();
    return *sound.Source;
}

Ref<AudioSource> SoundManager::TakeSource() { return Pool::Spawn(_worldSpaceAudio, &Owner(), {Owner().Position(), 0}); }

}  // namespace Korvane
