/*
 * Extends the inherited music player with a reaction to the boss's death: the music stops first,
 * then the stinger plays at the inherited volume. Without a sound manager the death passes in
 * silence.
 */
#include "game/combat/boss_music.h"

#include "engine/data/fields.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"
#include "game/combat/health.h"

namespace Korvane {

void BossMusic::Describe(Fields& f) {
    PlayMusicOnEnable::Describe(f);
    f("stingerEffect", _stingerEffect, Required);
    f("health", _health);
}

void BossMusic::OnWake() { _health->onDeath.Add(this, &BossMusic::OnDeath); }

void BossMusic::OnDeath() {
    const Ref<SoundManager> sound = Singleton::Get<SoundManager>();
    if (!sound) return;
    sound->StopMusic();
    sound->PlayEffect(_stingerEffect, _volume);
}

}  // namespace Korvane
