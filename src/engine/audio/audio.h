#pragma once

#include <memory>
#include <vector>

namespace Engine {
class SoundMaker;
}

/// Where the game's sound goes. Until something is opened it goes nowhere, and the game runs just the same.
namespace Engine::Audio {

constexpr int LoopbackRate = 44100;

/// Opens the system's sound device. Without one the game stays silent and says nothing of it.
void OpenDevice();

/// Sends the sound to `Listen` instead of a device.
void OpenLoopback();

/// The next `seconds` of the loopback's mix, in mono with full scale at 1. Sounds advance only while it listens.
std::vector<float> Listen(float seconds);

/// Holds every sound where it is, while the application is in the background.
void SetPaused(bool paused);

/// Has the sounds that are not among the rendered ones made by `maker`, as they are needed.
void SetMaker(std::shared_ptr<SoundMaker> maker);

}  // namespace Engine::Audio
