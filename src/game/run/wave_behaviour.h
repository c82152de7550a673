#pragma once

#include "engine/scene/component.h"
#include "game/run/level_data.h"

namespace Korvane {

class WaveManager;

/// Plays the rooms of one `GameMode`. Its object starts inactive, and is active only while such a room is loaded.
class WaveBehaviour : public Component {
public:
    const LevelData::Wave& Wave() const;

    void Initialize(WaveManager& waveManager);
    virtual void Begin() = 0;
    void Stop();

    /// Ends the room. The next one is loaded before this returns, and may be played by this very behaviour.
    void Complete();

    virtual void OnRevive() {}

protected:
    /// Comes before the object is activated, and so before it first wakes.
    virtual void OnInitialize() = 0;
    virtual void OnStopped() = 0;

    Ref<WaveManager> manager;
    bool isLive = false;
};

/// Something shown between two rooms.
class Transition : public Component {
public:
    virtual void Play(Callback onComplete) = 0;
};

}  // namespace Korvane
