/*
 * Forwards calls to the game's Mixer and keeps nothing itself; `Listen` turns seconds into
 * samples, so 0.5 asks for 22050.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/per_game.h"

namespace Engine::Audio {

void OpenDevice() { PerGame<Mixer>().Open(Mixer::Output::Device); }

void OpenLoopback() { PerGame<Mixer>().Open(Mixer::Output::Loopback); }

std::vector<float> Listen(float seconds) { return PerGame<Mixer>().Render(seconds * LoopbackRate); }

void SetPaused(bool paused) { PerGame<Mixer>().SetPaused(paused); }

}  // namespace Engine::Audio
