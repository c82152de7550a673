#pragma once

#include <vector>

#include "game/run/game_state_machine.h"

namespace Korvane {

/// Shows an object in the chosen game states and hides it in all others.
class ShowIfState final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void Evaluate();

    std::vector<GameStateMachine::State> _states;
    Ref<SceneObject> _toShow;
};

}  // namespace Korvane
