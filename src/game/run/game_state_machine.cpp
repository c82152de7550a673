/*
 * Keeps the current and the previous state in memory, and writes the current one to the
 * preferences when the component is disabled, so that a later launch can read it. A change goes
 * through ForceState, which updates both fields before it raises the event, so listeners can
 * compare them.
 */
#include "game/run/game_state_machine.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void GameStateMachine::Describe(Fields& f) {
    f("state", _state);
    f("onStateChanged", onStateChanged);
}

void GameStateMachine::OnWake() { Singleton::Set(this); }

void GameStateMachine::OnDisable() { Prefs::SetInt(GAME_STATE, static_cast<int>(_state)); }

void GameStateMachine::SetCurrentState(State state) {
    if (state != _state) ForceState(state);
}

// Forcing the state that is already current makes PreviousState equal to it, and the state before
// that is lost.
void GameStateMachine::ForceState(State state) {
    PreviousState = _state;
    _state = state;
    onStateChanged.Raise();
}

void GameStateMachine::Win() {
    if (!IsEndScreen()) ForceState(State::Win);
}

void GameStateMachine::Lose() {
    if (!IsEndScreen()) ForceState(State::Lose);
}

GameStateMachine::State GameStateMachine::LastStateWhenDeconnected() const {
    return static_cast<State>(Prefs::GetInt(GAME_STATE));
}

void GameStateMachine::ForgetLastState() { Prefs::SetInt(GAME_STATE, static_cast<int>(State::Unitialized)); }

}  // namespace Korvane
