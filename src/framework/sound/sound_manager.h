#pragma once

#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class AudioSource;
}

namespace Korvane {

/// Plays every sound effect and the one music track, at the volumes that the player has saved.
///
/// Each clip borrows one source from the pool, a copy of the template `worldSpaceAudio`, and keeps it until one clip
/// length of game time after its latest play.
class SoundManager final : public Component {
public:
    static constexpr std::string_view EFFECT = "SOUND_EFFECT";
    static constexpr std::string_view MUSIC = "SOUND_MUSIC";

    void Describe(Fields& f) override;

    /// Earlier plays of the same clip go on, at the new volume and pitch.
    void PlayEffect(SoundClip clip, float volume = 1, float pitch = 1);
    void StopEffect(SoundClip clip);

    /// Loops `clip` in place of the current track.
    void PlayMusic(SoundClip clip, float volume = 1, float pitch = 1);
    void SetPauseMusic(bool paused);
    void StopMusic();

    /// Saved, and heard at once.
    void SetMusicVolume(float volume);
    float MusicVolumeScale() const { return _musicVolumeScale; }

    /// Saved, and heard from the next effect on.
    void SetEffectVolume(float volume);
    float EffectVolumeScale() const { return _effectVolumeScale; }

private:
    struct SoundData {
        Ref<AudioSource> Source;
        /// Seconds until the source goes back to the pool.
        float Timer = 0;
    };

    void OnWake() override;
    void OnUpdate() override;

    AudioSource& GetAudioSource(SoundClip clip);
    Ref<AudioSource> TakeSource();

    Ref<AudioSource> _worldSpaceAudio;
    OrderedMap<SoundClip, SoundData> _sources;
    Ref<AudioSource> _musicSource;
    float _musicBaseVolume = 1;
    float _musicVolumeScale = 1;
    float _effectVolumeScale = 1;
};

}  // namespace Korvane
