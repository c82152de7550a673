#pragma once

#include <AL/alc.h>

#include <cstddef>

/// What the mixer needs of OpenAL beyond its core: each platform's library offers it in its own way, or not at all.
/// Only `engine/audio` uses it.
namespace Engine::SoundDevice {

/// The system's device, or null when there is none.
ALCdevice* Open();

/// A device that plays into `Render` instead of a speaker, or null where the library has none.
ALCdevice* OpenLoopback();

/// What a context on a loopback device is made with.
const ALCint* LoopbackAttributes();

/// Mixes the next `frames` of stereo floats of a loopback device into `samples`.
void Render(ALCdevice* loopback, float* samples, std::size_t frames);

/// Holds or resumes everything that the device plays.
void SetPaused(ALCdevice* device, bool paused);

/// Has a source play its stereo sound as it was mixed, instead of placing it in a room.
void PlayAsMixed(unsigned source);

/// Whether what starts now is heard now. A browser holds the sound back until the page has been touched, and then
/// plays what had started: a short sound started before then would be heard late.
bool IsHeard();

}  // namespace Engine::SoundDevice
