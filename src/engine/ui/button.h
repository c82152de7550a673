#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace Engine {

class Image;

/// Raises `onClick` when it is pressed and released.
///
/// While pressed it is drawn at `pressedScale`, which leaves its object's scale to tweens, and `image` (by default the
/// one on its object) shows `pressedSprite`. While not interactable the image shows `disabledSprite`, and the button
/// is tinted with `disabledTint` along with everything below it. `onFeedback` comes just before `onClick`, for a tap
/// sound that stays when a screen binds `onClick` anew; `onRefused` answers a tap while it is not interactable.
class Button : public Control, public AppearanceFilter {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Does what a tap would, unless the button is not operable.
    void Click();

    /// The image that shows its state; none for a button without one.
    Ref<Image> Face() const { return _image; }

    void Filter(Appearance& appearance) const override;
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsOperable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerReturn(const PointerEvent&) override { SetPressed(IsOperable()); }
    void OnClick(const PointerEvent&) override;

    Event<> onClick;
    Event<> onFeedback;
    Event<> onRefused;

    /// Off while another handler on its object clicks it, such as one that clicks at the press: a release then only
    /// lifts the button.
    bool clicksOnRelease = true;

protected:
    /// What a kind of button does with a click before `onClick` hears of it.
    virtual void Act() {}

    void OnDisable() override;

private:
    void OnInteractableChanged() override;
    void SetPressed(bool pressed);
    void ShowState();
    float Dip() const;

    Ref<Image> _image;
    Sprite _pressedSprite;
    Sprite _disabledSprite;
    Color _disabledTint{0.7f, 0.7f, 0.75f};
    float _pressedScale = 0.94f;

    bool _isPressed = false;
    float _dipAtChange = 0;
    double _changeTime = 0;
};

/// A button that is on or off: `Toggle: {isOn: true, whenOn: ./Tick}`. It shows `whenOn` or `whenOff` to match.
class Toggle final : public Button {
public:
    void Describe(Fields& f) override;

    bool IsOn() const { return _isOn; }

    /// Raises `onValueChanged` when that changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Event<bool> onValueChanged;

private:
    void OnEnable() override { SetOnSilently(_isOn); }
    void Act() override { SetOn(!_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

}  // namespace Engine
