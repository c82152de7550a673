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

void HoldableButton::OnPointerDown(const PointerEvent&) {
    _button->onClick.Raise();
    // The click may have hidden it.
    isClicking = IsLive();
    _timer = _holdTimeCurve.Evaluate(0);
    _holdTimer = 0;
}

void HoldableButton::OnUpdate() {
    if (!isClicking) return;
    if (_timer >= 0) {
        _timer -= Time::Delta();
        if (_timer <= 0) {
            _button->onClick.Raise();
            _timer = _holdTimeCurve.Evaluate(_holdTimer / _holdTime);
        }
    }
    if (_holdTimer < _holdTime) _holdTimer += Time::Delta();
}

}  // namespace Korvane
