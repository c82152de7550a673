/*
 * Each launcher keeps the callback it is given, subscribes to events of the run's managers, and
 * calls back once its filters let an event through. The managers are reached as singletons both to
 * subscribe and to unsubscribe, so they must exist at both times. An event that is filtered out is
 * dropped, and nothing retries it later.
 */
#include "game/tutorials/launchers.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane::Tutorials {

void OnLevel::Describe(Fields& f) {
    f("type", _type);
    f("anyLevel", _anyLevel);
    f("level", _level, NonNegative);
}

void OnLevel::Initialize(Callback callback) {
    _action = std::move(callback);
    LevelManager& levels = *Singleton::Get<LevelManager>();
    switch (_type) {
    case Type::Start: return levels.onLevelStarted.Add(this, &OnLevel::OnEvent);
    case Type::Complete: return levels.onLevelCompleted.Add(this, &OnLevel::OnEvent);
    case Type::Fail: return levels.onLevelFailed.Add(this, &OnLevel::OnEvent);
    case Type::Exit: return Singleton::Get<GameManager>()->onReturnToHome.Add(this, &OnLevel::OnEvent);
    case Type::WinOrLose:
        levels.onLevelFailed.Add(this, &OnLevel::OnEvent);
        levels.onLevelCompleted.Add(this, &OnLevel::OnEvent);
        return;
    }
}

// Removes the handler from all four events whatever `_type` is, so it need not mirror the switch
// in `Initialize`.
void OnLevel::Clear() {
    LevelManager& levels = *Singleton::Get<LevelManager>();
    levels.onLevelStarted.Remove(this, &OnLevel::OnEvent);
    levels.onLevelCompleted.Remove(this, &OnLevel::OnEvent);
    levels.onLevelFailed.Remove(this, &OnLevel::OnEvent);
    Singleton::Get<GameManager>()->onReturnToHome.Remove(this, &OnLevel::OnEvent);
}

void OnLevel::OnEvent() {
    // With `_level` at 3, an event after playing level 2 is ignored unless `_anyLevel` is set.
    if (_anyLevel || Singleton::Get<LevelManager>()->LastPlayed() == _level) Call(_action);
}

void OnState::Describe(Fields& f) {
    f("state", _state);
    f("anyLevel", _anyLevel);
    f("unlockLevels", _unlockLevels);
}

void OnState::Initialize(Callback callback) {
    _action = std::move(callback);
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &OnState::OnStateChanged);
}

void OnState::Clear() { Singleton::Get<GameStateMachine>()->onStateChanged.Remove(this, &OnState::OnStateChanged); }

void OnState::OnStateChanged() {
    const GameStateMachine& states = *Singleton::Get<GameStateMachine>();
    if (states.CurrentState() != _state) return;
    // A previous state that is not listed blocks the launch even with `_anyLevel`, which only
    // waives the level. If Home is listed with 4 and the unlocked level is 5, leaving Home
    // launches only with `_anyLevel`.
    const int* level = _unlockLevels.Find(states.PreviousState);
    if (!level) return;
    if (_anyLevel || *level == Singleton::Get<LevelManager>()->LevelUnlocked()) Launch();
}

void OnStateAndWave::Describe(Fields& f) {
    OnState::Describe(f);
    f("minimumWave", _minimumWave, NonNegative);
}

void OnStateAndWave::Launch() {
    // Reached only after the state and level filters have passed. With a minimum of 3, a counter
    // of 2 does nothing and 3 launches.
    if (Singleton::Get<WaveManager>()->FightWave() >= _minimumWave) OnState::Launch();
}

}  // namespace Korvane::Tutorials
