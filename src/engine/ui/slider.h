#pragma once

#include "engine/ui/control.h"

namespace Engine {

class Image;

/// A value from 0 at the left to 1 at the right: `Slider: {value: 0.5, fill: ./Fill, handle: ./Track/Knob}`.
///
/// `fill` is filled to the value, and `handle` travels the width of its parent; both are optional. A slider that is
/// not interactable is only a gauge: presses go to what is above it, such as a switch's button.
class Slider final : public Control, public DragHandler {
public:
    void Describe(Fields& f) override;

    float Value() const { return _value; }

    /// Raises `onValueChanged` when that changes it.
    void SetValue(float value);
    void SetValueSilently(float value);

    bool TakesPresses() const override { return IsInteractable(); }
    bool TakesDrag(Vec2) const override { return IsOperable(); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    Event<float> onValueChanged;

private:
    void OnEnable() override { SetValueSilently(_value); }
    void Follow(const PointerEvent& event);

    float _value = 0;
    Ref<Image> _fill;
    Ref<SceneObject> _handle;
};

}  // namespace Engine
