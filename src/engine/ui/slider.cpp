/*
 * Keeps a value from 0 to 1 and shows it through the fill and the handle's horizontal anchors,
 * while presses and drags set it from the pointer.
 */
#include "engine/ui/slider.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"

namespace Engine {

void Slider::Describe(Fields& f) {
    Control::Describe(f);
    f("value", _value, Between(0, 1));
    f("fill", _fill, Optional);
    f("handle", _handle, Optional);
    f("onValueChanged", onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Written so that NaN fails the comparison and becomes 0.
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    if (_fill) _fill->SetFillAmount(_value);
    if (_handle) _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

void Slider::Follow(const PointerEvent& event) {
    // The handle's parent is the track: 50 along a width of 200 gives 0.25.
    const SceneObject& track = _handle ? *_handle->Parent() : Owner();
    const Rect rect = track.LocalRect();
    if (IsOperable() && rect.Width() > 0)
        SetValue((Interface::ToLocal(track, event.position).x - rect.min.x) / rect.Width());
}

}  // namespace Engine
