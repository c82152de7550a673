#include "game/run/player_input.h"

#include "engine/core/per_game.h"
#include "engine/platform/input.h"

namespace Korvane {

namespace {

struct SharedInput {
    Event<PlayerInput::State, Vec2> onInputChanged;
    bool controllable = true;
};

}  // namespace

Event<PlayerInput::State, Vec2>& PlayerInput::onInputChanged() { return PerGame<SharedInput>().onInputChanged; }

bool PlayerInput::Controllable() { return PerGame<SharedInput>().controllable; }

void PlayerInput::SetControllable(bool controllable) { PerGame<SharedInput>().controllable = controllable; }

void PlayerInput::OnPointerDown(const PointerEvent& pointer) {
    if (!Controllable()) return;
    _isActive = true;
    _current = _lastPosition = pointer.position;
    onInputChanged().Raise(State::Began, {});
}

void PlayerInput::OnPointerUp(const PointerEvent&) {
    if (!Controllable() || !std::exchange(_isActive, false)) return;
    onInputChanged().Raise(State::Ended, {});
}

void PlayerInput::OnUpdate() {
    if (!_isActive || !Controllable()) return;
    _current = Input::PointerPosition();
    onInputChanged().Raise(State::Executing, _current - _lastPosition);
}

}  // namespace Korvane
