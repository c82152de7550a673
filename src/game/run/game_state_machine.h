#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Holds the one state of the whole game, which screens, the time scale and tutorials all follow.
class GameStateMachine final : public Component {
public:
    static constexpr std::string_view GAME_STATE = "LAST_GAME_STATE";

    /// Saved by number.
    enum class State { Unitialized, Home, Gameplay, Win, Lose, Pause, ItemPicker, Minigame, Revive };

    void Describe(Fields& f) override;

    State CurrentState() const { return _state; }

    /// Does nothing when that is the state already.
    void SetCurrentState(State state);

    /// Announces the state even when it is the current one.
    void ForceState(State state);

    bool IsEndScreen() const { return _state == State::Win || _state == State::Lose; }

    /// Both are ignored on an end screen.
    void Win();
    void Lose();

    /// The state in which the game was last closed in order.
    State LastStateWhenDeconnected() const;

    /// For when that state has been acted on, or belongs to a run that is over.
    void ForgetLastState();

    State PreviousState = State::Unitialized;

    Event<> onStateChanged;

private:
    void OnWake() override;
    void OnStart() override { SetCurrentState(State::Home); }
    void OnDisable() override;

    State _state = State::Unitialized;
};
ENUM_NAMES(GameStateMachine::State, Unitialized, Home, Gameplay, Win, Lose, Pause, ItemPicker, Minigame, Revive);

}  // namespace Korvane
