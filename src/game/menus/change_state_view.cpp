/*
 * Makes a button's click set the current state of the game state machine.
 */
#include "game/menus/change_state_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void ChangeStateView::Describe(Fields& f) {
    f("state", _state, Required);
    f("button", _button);
}

void ChangeStateView::OnWake() {
    // The state being left is not kept here.
    _button->onClick.Add(this, [this] { Singleton::Get<GameStateMachine>()->SetCurrentState(_state); });
}

}  // namespace Korvane
