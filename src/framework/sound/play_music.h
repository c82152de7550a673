#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Makes `clip` the music, at `volume`, when asked. In a scene without a `SoundManager` it does nothing.
class PlayMusic : public Component {
public:
    void Describe(Fields& f) override;

    void Play() { Play(1); }
    void Play(float pitch);

protected:
    SoundClip _clip;
    float _volume = 1;
};

/// Starts its music at `pitch` each time it is enabled.
class PlayMusicOnEnable : public PlayMusic {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override { Play(_pitch); }

private:
    float _pitch = 1;
};

}  // namespace Korvane
