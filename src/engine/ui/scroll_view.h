#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

/// Lets the player drag, fling and wheel `content` about within its parent, the viewport, which wants a `Mask`.
///
///     ScrollView: {content: ./Content, horizontal: false, vertical: true}
///
/// `elastic` edges give way and spring back; `inertia` keeps it gliding after a fling. It runs on real time. A drag
/// across its direction goes to the scroll view around it, and a touch that stops a fast glide presses nothing. Content
/// smaller than the viewport rests where its pivot says: give a list that starts at the top the pivot [0.5, 1].
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    SceneObject& Content() const { return *_content; }
    SceneObject& Viewport() const { return *_content->Parent(); }

    /// From (0, 0) with the content's bottom left corner in view, to (1, 1) with its top right.
    Vec2 NormalizedPosition() const;

    /// These lay the content out first, and stop its glide.
    void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

    /// Of the content, in the viewport's units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement();

    bool TakesDrag(Vec2 travel) const override;
    bool OnTouch() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    /// With the normalised position, late in each frame in which anyone moved the content or resized it or the
    /// viewport.
    Event<Vec2> onValueChanged;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }

    /// The anchored positions that the content can rest at.
    Rect Limits() const;

    void SetNormalizedPosition(int axis, float position);
    void Glide(float seconds);
    void ReportChange();

    Ref<SceneObject> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;
    bool _inertia = true;

    Vec2 _velocity;
    /// What the wheel has asked for and the content has not yet travelled.
    Vec2 _wheelTravel;
    bool _isDragging = false;
    /// From the pointer to where the content would be without edges.
    Vec2 _grip;

    Vec2 _lastPosition;
    Vec2 _lastContentSize;
    Vec2 _lastViewportSize;
};

}  // namespace Engine
