#pragma once

#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
}

namespace Korvane {

/// Turns touches on the play area into the drags that steer the claws, and a tap on a tank item into that item's card.
class PlayerInput final : public Component, public PressHandler {
public:
    enum class State { Began, Executing, Ended };

    /// `Executing` comes every frame of a drag, with the finger's way since the last fixed step in canvas pixels.
    static Event<State, Vec2>& onInputChanged();

    /// While false there are no events at all, not even the end of a drag under way.
    static bool Controllable();
    static void SetControllable(bool value);

    /// While true, a touch on an item begins a drag like any other.
    static bool CancelClick();
    static void SetCancelClick(bool value);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override { _lastPosition = _current; }

    static bool OnClickEntity(Ref<Body> body);

    Vec2 _current;
    Vec2 _lastPosition;
    bool _isActive = false;
};

}  // namespace Korvane
