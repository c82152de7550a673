/*
 * Moves a run through the rooms of its level: it loads the behaviour for a room's mode, and on
 * completion advances the saved counters and loads the next room. The level manager's start event
 * sets the whole chain going, and `CompleteWave` keeps it going until the last room. Two counters
 * run side by side, one over all rooms from 0 and one over fight rooms from 1.
 */
#include "game/run/wave_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/saved_count.h"

namespace Korvane {

void WaveManager::Describe(Fields& f) {
    f("waveBehaviours", _waveBehaviours);
    f("transition", _transition, Optional);
}

// A room is set up before its object first wakes, and plays only while it is active.
void WaveManager::OnLoaded(Fields& f) {
    for (const auto& [mode, behaviour] : _waveBehaviours) {
        if (behaviour && behaviour->Owner().IsActiveSelf())
            f.Error("waveBehaviours", fmt::format("the room of {} must start inactive", NameOf(mode)));
    }
}

void WaveManager::OnWake() {
    Singleton::Set(this);
    _waveIndex = SavedCount(SAVE);
    _fightWaveIndex = SavedCount(SAVE_WAVE);
}

void WaveManager::OnStart() {
    _levelManager = Singleton::Get<LevelManager>();
    _levelManager->onLevelStarted.Add(this, &WaveManager::OnLevelStarted);
    _levelManager->onLevelCompleted.Add(this, &WaveManager::OnLevelCompleted);

    const Ref<GameManager> game = Singleton::Get<GameManager>();
    game->onReturnToHome.Add(this, &WaveManager::UnloadWave);
    game->onNewGame.Add(this, &WaveManager::Reset);
}

void WaveManager::SetWaveIndex(int index) {
    _waveIndex = index;
    Prefs::SetInt(SAVE, index);
}

void WaveManager::SetFightWave(int number) {
    _fightWaveIndex = number;
    Prefs::SetInt(SAVE_WAVE, number);
}

int WaveManager::Best() const { return SavedCount(SAVE_BEST); }

void WaveManager::SetBest(int number) { Prefs::SetInt(SAVE_BEST, number); }

const LevelData::Wave& WaveManager::WaveData() const {
    // The index is held to the last room, so a saved index of 7 in a level of 5 rooms reads room
    // 4.
    return LevelData->Rooms[std::min(_waveIndex, Count(LevelData->Rooms) - 1)];
}

void WaveManager::LoadWave() {
    UnloadWave();
    _currentWave = _waveBehaviours.At(WaveData().Mode);
    onWaveStarted.Raise();
    // The order matters: `Initialize` must precede activation, and `Begin` comes last, so a room
    // that completes inside it can load another without later steps here touching the new one.
    _currentWave->Initialize(*this);
    _currentWave->Owner().SetActive(true);
    _currentWave->Begin();
}

void WaveManager::LoadWaveWithTransition() {
    if (!_transition) return LoadWave();
    // The finished room stays loaded until the transition ends, as only `LoadWave` unloads it. The
    // manager may be gone by then, hence the test.
    _transition->Play([self = Ref(this)] {
        if (self) self->LoadWave();
    });
}

void WaveManager::UnloadWave() {
    if (!_currentWave) return;
    _currentWave->Stop();
    _currentWave->Owner().SetActive(false);
    _currentWave = nullptr;
}

void WaveManager::CompleteWave() {
    onWaveEnded.Raise();
    if (IsLastWave()) return _levelManager->CompleteLevel();

    // The mode must be read before the index moves on. Winning fight room 3 with a best of 2 saves
    // 3 as the best, then makes the fight number 4.
    if (WaveData().Mode == GameMode::Fight) {
        if (_levelManager->IsNewLevel && Best() < _fightWaveIndex) SetBest(_fightWaveIndex);
        SetFightWave(_fightWaveIndex + 1);
    }
    SetWaveIndex(_waveIndex + 1);
    LoadWaveWithTransition();
}

void WaveManager::Reset() {
    SetWaveIndex(0);
    SetFightWave(1);
    UnloadWave();
}

void WaveManager::OnLevelStarted() {
    LevelData = _levelManager->LevelData();
    Singleton::Get<GameStateMachine>()->SetCurrentState(GameStateMachine::State::Gameplay);
    // The saved index is not reset here, so a level resumes at the room it had reached.
    // `LevelData` must be set by now, since `WaveData` reads it.
    LoadWave();
}

void WaveManager::OnLevelCompleted() {
    if (_levelManager->IsNewLevel) SetBest(0);
}

}  // namespace Korvane
