/*
 * Turns pointer events into a pressed state and clicks, and shows that state without a per-frame
 * update. SetPressed records when the state changed, Dip works out from the clock how far down the
 * button is, and Filter applies that whenever the canvas surveys its objects. A toggle flips
 * itself in Act, so listeners to onClick already see its new value.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"

namespace Engine {

namespace {

constexpr float DipSeconds = 0.05f;
constexpr float RiseSeconds = 0.12f;

}  // namespace

void Button::Describe(Fields& f) {
    Control::Describe(f);
    f("image", _image, Optional);
    f("pressedSprite", _pressedSprite);
    f("disabledSprite", _disabledSprite);
    f("disabledTint", _disabledTint);
    f("pressedScale", _pressedScale, Positive);
    f("onClick", onClick);
    f("onFeedback", onFeedback);
    f("onRefused", onRefused);
}

void Button::OnLoaded(Fields& f) {
    // The image on the button's own object has to be looked up before the check below, which would
    // otherwise report buttons that rely on it.
    if (!_image) _image = Owner().Get<Image>();
    if (!_image && (_pressedSprite || _disabledSprite)) f.Error("a button with state sprites needs an image");
    ShowState();
}

void Button::Click() {
    if (!IsOperable()) return;
    onFeedback.Raise();
    Act();
    onClick.Raise();
}

void Button::OnClick(const PointerEvent&) {
    // IsInteractable is the button's own switch only. A button locked by a group above still goes
    // to Click, which returns without raising anything, so onRefused stays quiet there.
    if (clicksOnRelease) IsInteractable() ? Click() : onRefused.Raise();
}

void Button::OnDisable() {
    SetPressed(false);
    // SetPressed leaves a dip to rise from; clearing it means a button that is enabled again
    // starts at rest.
    _dipAtChange = 0;
}

void Button::OnInteractableChanged() { SetPressed(false); }

void Button::SetPressed(bool pressed) {
    // The shortest tap still shows a whole dip.
    _dipAtChange = _isPressed ? 1 : Dip();
    // Time and flag change only after the line above has called Dip, which reads the old values of
    // both.
    _changeTime = Time::RealNow();
    _isPressed = pressed;
    ShowState();
}

void Button::ShowState() {
    if (_image) _image->SetStandIn(!IsInteractable() ? _disabledSprite : _isPressed ? _pressedSprite : Sprite());
}

float Button::Dip() const {
    const float elapsed = static_cast<float>(Time::RealNow() - _changeTime);
    // A release starts from 1, so 0.06 s later the dip is 1 - 0.06 / 0.12 = 0.5, and a
    // pressedScale of 0.94 gives a scale of 0.97.
    return Clamp01(_dipAtChange + (_isPressed ? elapsed / DipSeconds : -elapsed / RiseSeconds));
}

void Button::Filter(Appearance& appearance) const {
    if (!IsInteractable()) appearance.tint = appearance.tint * _disabledTint;
    const float scale = Lerp(1.0f, _pressedScale, Dip());
    if (scale == 1) return;
    const Vec2 centre = appearance.Bounds().Center();
    // The offset keeps the centre still: at scale 0.94 a centre at x = 100 lands on 6 + 94 = 100.
    appearance.distortion = appearance.distortion * Affine::From(centre * (1 - scale), 0, {scale, scale});
}

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f("isOn", _isOn);
    f("whenOn", _whenOn, Optional);
    f("whenOff", _whenOff, Optional);
    f("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnSilently(on);
    onValueChanged.Raise(on);
}

// Sets both objects even when the value is unchanged, since OnEnable relies on this to bring them
// in line with the loaded value.
void Toggle::SetOnSilently(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

}  // namespace Engine
