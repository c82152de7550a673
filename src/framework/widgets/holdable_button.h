#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// Clicks `button` at a press, and again and again while it is held, as long as the button is operable.
///
/// `holdTimeCurve` gives the wait before the next click from the fraction of `holdTime` held so far. On the button's
/// own object it takes the button's clicks over, and the button still dips; on a child that covers it, the button is
/// left as it is.
class HoldableButton final : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Cancel(); }
    void Cancel() { isClicking = false; }

    bool isClicking = false;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override { Cancel(); }

    Ref<Button> _button;
    Curve _holdTimeCurve;
    float _holdTime = 1;
    float _timer = 0;
    float _holdTimer = 0;
};

}  // namespace Korvane
