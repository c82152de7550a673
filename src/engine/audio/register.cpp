/*
 * Adds the `AudioSource` component to the types it is given.
 */
#include "engine/audio/audio_source.h"
#include "engine/data/types.h"

namespace Engine {

void RegisterAudio(Types& types) { types.Add<AudioSource>(); }

}  // namespace Engine
