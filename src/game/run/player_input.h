#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Korvane {

/// Turns touches on its object, the play area, into the drags that steer the claws.
class PlayerInput final : public Component, public PressHandler {
public:
    enum class State { Began, Executing, Ended };

    /// `Executing` comes at every frame of a drag, with the canvas pixels moved since the last fixed step.
    static Event<State, Vec2>& onInputChanged();

    /// While false there are no events at all: a drag whose end is dropped goes on until a later one.
    static bool Controllable();
    static void SetControllable(bool controllable);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override { _lastPosition = _current; }

    Vec2 _current;
    Vec2 _lastPosition;
    bool _isActive = false;
};

}  // namespace Korvane
