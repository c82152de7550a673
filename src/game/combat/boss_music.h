#pragma once

#include "framework/sound/play_music.h"

namespace Korvane {

class Health;

/// Plays a boss's music from its arrival, and ends it with a sting when the boss falls.
class BossMusic final : public PlayMusicOnEnable {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnDeath();

    SoundClip _stingerEffect;
    Ref<Health> _health;
};

}  // namespace Korvane
