#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The pointer as a handler sees it, in canvas pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// On release: the press ended without the finger lifting, because a drag took it over or the system broke it off.
    bool isCancelled = false;
};

/// A second base for components that take presses.
///
/// A press goes to the nearest object with such a component, from the one under the pointer upwards, and to all of
/// that object's. Whoever got the down gets the up, wherever the pointer is and even when disabled by then.
class PressHandler {
public:
    /// False lets presses go on to the objects above.
    virtual bool TakesPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

    /// Follows an up over the object that was pressed.
    virtual void OnClick(const PointerEvent&) {}

    /// The pointer left the pressed object, or came back to it, without lifting.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerReturn(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A second base for components that take drags.
///
/// Once a press has moved a little it becomes a drag of the nearest object whose handlers all take it. A press on any
/// other object is then cancelled: that is how a button hands over to its scroll view.
class DragHandler {
public:
    /// `travel` is how far the pointer has come since the press.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return true; }

    /// A finger came down on the object or below it. True uses the touch up, so that it presses nothing.
    virtual bool OnTouch() { return false; }

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// A second base for components that take the wheel.
class WheelHandler {
public:
    /// `notches` count to the right and up. False passes them on to the objects above.
    virtual bool OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Stops touches over its object's rectangle and `margin` beyond it, without drawing anything: a blocker, or a larger
/// target for a small button. An object with a pointer handler and no `Image` needs none.
class TouchArea final : public Component {
public:
    void Describe(Fields& f) override;

    Vec2 margin;
};

/// Hands this frame's pointer events to the interface.
void RoutePointerEvents();

}  // namespace Engine
