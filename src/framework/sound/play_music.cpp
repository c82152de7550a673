/*
 * Hands the clip, its volume and a pitch to the `SoundManager`, which is looked up at each
 * request, so no reference to it is held between calls.
 */
#include "framework/sound/play_music.h"

#include "engine/data/fields.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void PlayMusic::Describe(Fields& f) {
    f("clip", _clip, Required);
    f("volume", _volume, Between(0, 1));
}

void PlayMusic::Play(float pitch) {
    if (const auto manager = Singleton::Get<SoundManager>()) manager->PlayMusic(_clip, _volume, pitch);
}

void PlayMusicOnEnable::Describe(Fields& f) {
    PlayMusic::Describe(f);
    f("pitch", _pitch, Positive);
}

}  // namespace Korvane
