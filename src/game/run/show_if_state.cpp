/*
 * Switches an object on or off at each change of the game state, by looking the new state up in a
 * list.
 */
#include "game/run/show_if_state.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void ShowIfState::Describe(Fields& f) {
    f("states", _states, NotEmpty);
    f("toShow", _toShow);
}

void ShowIfState::OnWake() {
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &ShowIfState::Evaluate);
    // The event tells of changes only, so the current state is applied here.
    Evaluate();
}

void ShowIfState::Evaluate() {
    _toShow->SetActive(Contains(_states, Singleton::Get<GameStateMachine>()->CurrentState()));
}

}  // namespace Korvane
