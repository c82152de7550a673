/*
 * Adds the sound components to the type registry, and two of their methods as operations under the
 * names that bindings use.
 */
#include "engine/data/types.h"
#include "framework/sound/play_music.h"
#include "framework/sound/play_sound.h"
#include "framework/sound/play_sound_on_hit_2d.h"
#include "framework/sound/sound_manager.h"

namespace Korvane {

void RegisterSound(Types& types) {
    types.Add<SoundManager>().Order(-10);
    types.Add<PlaySound>();
    types.Add<PlayCumulativeSound>();
    types.Add<PlayRandomSounds>();
    types.Add<PlaySoundWithPitch>();
    types.Add<PlaySoundWithRandomPitch>();
    types.Add<PlayOnEnable>();
    types.Add<PlaySoundOnHit2D>();
    types.Add<PlayMusic>();
    types.Add<PlayMusicOnEnable>();
    // The cast picks the overload without a pitch. Being virtual, it runs the version of the
    // actual class, such as one with a random pitch.
    types.Operation("PlaySound.PlayEffect", static_cast<void (PlaySound::*)()>(&PlaySound::PlayEffect));
    types.Operation("PlayMusic.Play", static_cast<void (PlayMusic::*)()>(&PlayMusic::Play));
}

}  // namespace Korvane
