#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Plays `clip` at `volume` when asked, by code or by a binding to `PlaySound.PlayEffect`.
/// In a scene without a `SoundManager` it does nothing.
class PlaySound : public Component {
public:
    void Describe(Fields& f) override;

    virtual void PlayEffect() { PlayEffect(1); }
    virtual void PlayEffect(float pitch);

protected:
    SoundClip _clip;
    float _volume = 1;
};

/// Climbs from `startPitch` by `pitchIncrease` at each quick repeat, within `pitchClamp` ([min, max]), and starts over
/// after `pitchResetTime` seconds of quiet.
class PlayCumulativeSound final : public PlaySound {
public:
    void Describe(Fields& f) override;

    using PlaySound::PlayEffect;
    void PlayEffect() override;

private:
    void OnEnable() override { _pitch = _startPitch; }
    void OnUpdate() override;

    float _startPitch = 1;
    Vec2 _pitchClamp{1, 2};
    float _pitchIncrease = 0.1f;
    float _pitchResetTime = 0.5f;
    float _pitch = 1;
    float _timer = 0;
};

/// Plays one of `clips`, drawn anew each time.
class PlayRandomSounds final : public PlaySound {
public:
    void Describe(Fields& f) override;

    using PlaySound::PlayEffect;
    void PlayEffect() override;

private:
    std::vector<SoundClip> _clips;
};

/// Plays at a fixed `pitch`.
class PlaySoundWithPitch final : public PlaySound {
public:
    void Describe(Fields& f) override;

    using PlaySound::PlayEffect;
    void PlayEffect() override { PlayEffect(_pitch); }

private:
    float _pitch = 1;
};

/// Plays at a pitch drawn from `pitchRange` ([min, max]), so that repeats do not sound mechanical.
class PlaySoundWithRandomPitch final : public PlaySound {
public:
    void Describe(Fields& f) override;

    using PlaySound::PlayEffect;
    void PlayEffect() override;

private:
    Vec2 _pitchRange{0.9f, 1.1f};
};

/// Plays `playSound` each time it is enabled.
class PlayOnEnable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { _playSound->PlayEffect(); }

    Ref<PlaySound> _playSound;
};

}  // namespace Korvane
