#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// Clicks `button` at a press, and again and again while it is held.
///
/// `holdTimeCurve` gives the wait before the next click from the fraction of `holdTime` held so far. Put it on a child
/// that covers the button: on the button's own object the release would click once more.
class HoldableButton final : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Cancel(); }
    void Cancel() { isClicking = false; }

    bool isClicking = false;

private:
    void OnUpdate() override;
    void OnDisable() override { Cancel(); }

    Ref<Button> _button;
    Curve _holdTimeCurve;
    float _holdTime = 1;
    float _timer = 0;
    float _holdTimer = 0;
};

}  // namespace Korvane
