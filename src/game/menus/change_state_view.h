#pragma once

#include "framework/views/view.h"
#include "game/run/game_state_machine.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// Makes `button` put the game into `state`.
class ChangeStateView final : public View {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;

    GameStateMachine::State _state = GameStateMachine::State::Pause;
    Ref<Button> _button;
};

}  // namespace Korvane
