#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays sounds, several at once if asked, in real time whatever the time scale. It falls silent when disabled.
///
/// `volume` and `pitch` apply at once to everything that it is playing. `clip` and `loop` are what `Play` uses. Beyond
/// `maxOverlap` plays the oldest gives way, so that a shower of coins is not deafening.
/// Whether it is playing follows the engine's clock, and is the same with and without a sound device.
class AudioSource final : public Component {
public:
    void Describe(Fields& f) override;

    /// Starts `clip` from its beginning, in place of whatever was playing.
    void Play();

    /// Plays `sound` once, over whatever is playing, at the source's volume times `volumeScale`.
    void PlayOnce(SoundClip sound, float volumeScale = 1);

    /// Holds or resumes what is playing now.
    void SetPaused(bool paused);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// 2 is an octave up and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    SoundClip clip;
    bool loop = false;

private:
    struct Voice {
        uint64_t id = 0;
        float volumeScale = 1;
        /// Seconds of the clip that were still to come at `_settledAt`; infinite for a loop.
        double remaining = 0;
        bool isPaused = false;
    };

    void OnDisable() override { Stop(); }

    void Start(SoundClip sound, float volumeScale, bool loops);
    double Remaining(const Voice& voice) const;
    void Settle();
    void AdjustVoices() const;

    float _volume = 1;
    float _pitch = 1;
    int _maxOverlap = 6;
    std::vector<Voice> _voices;
    double _settledAt = 0;
};

}  // namespace Engine
