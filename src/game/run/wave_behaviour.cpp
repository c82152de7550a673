/*
 * Links a room to the manager that initialised it, for its data and its completion, and runs
 * `OnStopped` at most once per `Initialize`.
 */
#include "game/run/wave_behaviour.h"

#include "game/run/wave_manager.h"

namespace Korvane {

const LevelData::Wave& WaveBehaviour::Wave() const { return manager->WaveData(); }

void WaveBehaviour::Initialize(WaveManager& waveManager) {
    manager = waveManager;
    isLive = true;
    OnInitialize();
}

void WaveBehaviour::Stop() {
    if (!isLive) return;
    isLive = false;
    OnStopped();
}

void WaveBehaviour::Complete() { manager->CompleteWave(); }

}  // namespace Korvane
