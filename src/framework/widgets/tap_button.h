#pragma once

#include "engine/ui/pointer.h"
#include "framework/korvane.h"

namespace Korvane {

/// Raises `onTap` when a press is released without having become a drag.
class TapButton final : public Component, public PressHandler, public DragHandler {
public:
    void Describe(Fields& f) override;

    /// Only those that no scroll view around it wants.
    bool TakesDrag(Vec2 travel) const override;
    void OnDrag(const PointerEvent&) override { _isTap = false; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override { _isTap = true; }

    Event<> onTap;

private:
    bool _isTap = false;
};

}  // namespace Korvane
