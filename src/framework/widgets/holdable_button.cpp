/*
 * Turns a held press into repeated clicks: `OnPointerDown` clicks once and sets the first wait,
 * and `OnUpdate` counts it down, clicks and takes the next wait from the curve.
 */
#include "framework/widgets/holdable_button.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"

namespace Korvane {

void HoldableButton::Describe(Fields& f) {
    f("button", _button);
    f("holdTimeCurve", _holdTimeCurve, NotEmpty);
    f("holdTime", _holdTime, Positive);
}

void HoldableButton::OnWake() {
    if (&_button->Owner() == &Owner()) _button->clicksOnRelease = false;
}

void HoldableButton::OnPointerDown(const PointerEvent&) {
    if (!_button->IsInteractable()) return _button->onRefused.Raise();
    if (!_button->IsOperable()) return;
    _button->Click();
    // The click may have hidden it, or left nothing more to click for.
    isClicking = IsLive() && _button->IsOperable();
    _timer = _holdTimeCurve.Evaluate(0);
    _holdTimer = 0;
}

void HoldableButton::OnUpdate() {
    if (!isClicking) return;
    if (!_button->IsOperable()) return Cancel();
    // A negative wait from the curve ends the repeats until the next press.
    if (_timer >= 0) {
        _timer -= Time::Delta();
        if (_timer <= 0) {
            _button->Click();
            // Held 0.5 s of a `holdTime` of 2, the curve is read at 0.25.
            _timer = _holdTimeCurve.Evaluate(_holdTimer / _holdTime);
        }
    }
    if (_holdTimer < _holdTime) _holdTimer += Time::Delta();
}

}  // namespace Korvane
