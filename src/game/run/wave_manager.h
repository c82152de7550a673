#pragma once

#include <string_view>

#include "engine/core/collections.h"
#include "game/run/wave_behaviour.h"

namespace Korvane {

class LevelManager;

/// Walks the rooms of the running level, handing each to the behaviour of its mode. Every step is saved at once.
class WaveManager final : public Component {
public:
    static constexpr std::string_view SAVE = "WAVE_INDEX";
    static constexpr std::string_view SAVE_WAVE = "FIGHT_WAVE_INDEX";
    static constexpr std::string_view SAVE_BEST = "BEST_FIGHT_WAVE_INDEX";

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    int WaveIndex() const { return _waveIndex; }
    void SetWaveIndex(int index);

    /// The number, from 1, of the fight room being played; in a bonus room, of the next one.
    int FightWave() const { return _fightWaveIndex; }
    void SetFightWave(int number);

    /// The furthest fight room that has been won in the newest level.
    int Best() const;
    void SetBest(int number);

    /// These two need a level to have been started.
    const Korvane::LevelData::Wave& WaveData() const;
    bool IsLastWave() const { return _waveIndex >= Count(LevelData->Rooms) - 1; }

    /// None while no room is loaded.
    Ref<Korvane::WaveBehaviour> WaveBehaviour() const { return _currentWave; }

    template <class T>
    Ref<T> GetWaveBehaviour(GameMode mode) const {
        const Ref<Korvane::WaveBehaviour>* behaviour = _waveBehaviours.Find(mode);
        return behaviour ? behaviour->As<T>() : nullptr;
    }

    void LoadWave();
    void LoadWaveWithTransition();
    void UnloadWave();
    void ResetWave() { LoadWave(); }

    /// Loads the next room, or completes the level.
    void CompleteWave();

    /// Goes back to the first room, without loading it.
    void Reset();

    /// The level started last.
    Ref<const Korvane::LevelData> LevelData;

    /// Raised before the room's behaviour is initialised.
    Event<> onWaveStarted;
    Event<> onWaveEnded;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLevelStarted();
    void OnLevelCompleted();

    OrderedMap<GameMode, Ref<Korvane::WaveBehaviour>> _waveBehaviours;
    Ref<Transition> _transition;

    Ref<LevelManager> _levelManager;
    int _waveIndex = 0;
    int _fightWaveIndex = 0;
    Ref<Korvane::WaveBehaviour> _currentWave;
};

}  // namespace Korvane
