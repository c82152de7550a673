/*
 * Moves the content by setting its anchored position, kept to the range from `Limits` or let past
 * it when elastic. During a drag the position follows the pointer and `OnLateUpdate` only measures
 * the speed; otherwise `Glide` moves it by that speed, by the wheel's leftover travel or by the
 * spring at the edge. `ReportChange` has to come last in the update, since it stores the position
 * from which the next frame's speed is measured.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout.h"

namespace Engine {

namespace {

// Rates are per second; speeds and distances are in the viewport's units.
constexpr float GlideFriction = 2.2f;
constexpr float SpringRate = 14;
constexpr float WheelRate = 18;
constexpr float SpeedTrackingRate = 24;
constexpr float FastestGlide = 9000;
constexpr float SlowestGlide = 12;
constexpr float SlowestCatch = 400;
constexpr float WheelStep = 180;
constexpr float CloseEnough = 0.5f;

/// How much of a pull the edge gives at first; it gives less and less, and never the viewport's whole `length`.
constexpr float EdgeGive = 0.55f;

float Stretched(float pull, float length) { return pull * EdgeGive * length / (std::abs(pull) * EdgeGive + length); }

// The inverse of `Stretched`: in a viewport 1000 long a pull of 1000 shows as about 355, and 355
// gives about 1000 back. The lower bound of 1 keeps the divisor positive when the stretch reaches
// the whole length.
float PullFor(float stretch, float length) {
    return stretch * length / (EdgeGive * std::max(length - std::abs(stretch), 1.0f));
}

float Clamped(float position, const Rect& limits, int axis) {
    return std::clamp(position, limits.min[axis], limits.max[axis]);
}

/// One exact step of a critically damped spring that pulls `offset` to zero.
void Spring(float& offset, float& speed, float seconds) {
    // Solved in closed form, so a long frame stays stable where adding up speed step by step could
    // blow up.
    const float decay = std::exp(-SpringRate * seconds);
    const float drift = (speed + SpringRate * offset) * seconds;
    offset = (offset + drift) * decay;
    speed = (speed - SpringRate * drift) * decay;
    // Both must be small: a zero offset at high speed is only passing through.
    if (std::abs(offset) < CloseEnough && std::abs(speed) < SlowestGlide) offset = speed = 0;
}

int MainAxis(Vec2 travel) { return std::abs(travel.x) > std::abs(travel.y) ? 0 : 1; }

}  // namespace

void ScrollView::Describe(Fields& f) {
    f("content", _content);
    f("horizontal", _horizontal);
    f("vertical", _vertical);
    f("elastic", _elastic);
    f("inertia", _inertia);
    f("onValueChanged", onValueChanged);
}

void ScrollView::OnLoaded(Fields& f) {
    if (!_content) return;
    if (_content == &Owner() || !_content->IsWithin(Owner())) f.Error("content", "must be below the scroll view");
}

Rect ScrollView::Limits() const {
    const Rect viewport = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 anchor = viewport.At(Rect{_content->AnchorMin(), _content->AnchorMax()}.At(_content->Pivot()));
    // Content 1000 tall in a viewport of 400, with pivot and anchor at the top, rests from 0 to
    // 600. At 300 tall the two ends would cross, at 0 and -100, so both become the place its pivot
    // gives, here 0; `std::clamp` needs them in order.
    Rect limits{viewport.max - content.max - anchor, viewport.min - content.min - anchor};
    for (int axis : {0, 1}) {
        if (limits.min[axis] < limits.max[axis]) continue;
        limits.min[axis] = limits.max[axis] = (viewport.At(_content->Pivot()) - anchor)[axis];
    }
    return limits;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    Vec2 position = _content->Pivot();
    for (int axis : {0, 1}) {
        const float range = limits.Size()[axis];
        if (range > 0) position[axis] = (limits.max - _content->AnchoredPosition())[axis] / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(int axis, float normalized) {
    RebuildLayout(*_content);
    const Rect limits = Limits();
    Vec2 position = _content->AnchoredPosition();
    // Runs from max to min because the content moves down as the view goes up.
    position[axis] = std::lerp(limits.max[axis], limits.min[axis], normalized);
    _content->SetAnchoredPosition(position);
    _velocity[axis] = _wheelTravel[axis] = 0;
}

void ScrollView::StopMovement() { _velocity = _wheelTravel = {}; }

bool ScrollView::TakesDrag(Vec2 travel) const {
    const Ref<SceneObject> parent = Owner().Parent();
    // A view with none around it takes drags across its direction too, and `OnDrag` then leaves
    // the locked axis alone.
    return Scrolls(MainAxis(travel)) || !parent || !parent->GetInParents<ScrollView>();
}

bool ScrollView::OnTouch() {
    const bool wasFast = _velocity.Length() > SlowestCatch;
    StopMovement();
    return wasFast;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    const Rect limits = Limits();
    Vec2 free = _content->AnchoredPosition();
    for (int axis : {0, 1}) {
        const float edge = Clamped(free[axis], limits, axis);
        // Undoes the edge's give, so that content caught while stretched does not jump.
        free[axis] = edge + PullFor(free[axis] - edge, Viewport().Size()[axis]);
    }
    // Taken from the press position, so the travel before the drag began is made up on the first
    // `OnDrag`.
    _grip = free - Interface::ToLocal(Viewport(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // `OnDisable` may have ended the drag while the router still sends to the handlers it picked.
    if (!_isDragging) return;
    const Rect limits = Limits();
    const Vec2 free = _grip + Interface::ToLocal(Viewport(), event.position);
    Vec2 position = _content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = Clamped(free[axis], limits, axis);
        const float pull = free[axis] - position[axis];
        if (_elastic && pull != 0) position[axis] += Stretched(pull, Viewport().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    if (!_inertia || event.isCancelled) StopMovement();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // Most wheels turn one way only, so a sideways list takes that way unless a list around it can.
    const bool turnsSideways = !_vertical && MainAxis(notches) == 1;
    if (!TakesDrag(notches) || _isDragging) return false;
    _velocity = {};
    // A notch up gives -180, which lowers the content towards its top; in a sideways list a notch
    // down gives -180 and shows what is further right.
    _wheelTravel += (turnsSideways ? Vec2{notches.y, 0} : -notches) * WheelStep;
    return true;
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!_isDragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vec2 measured = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // At 60 frames a second the old speed keeps a weight of about 0.67, so a finger that rests
        // before lifting loses its fling within a few frames.
        _velocity = Lerp(measured, _velocity, std::exp(-SpeedTrackingRate * seconds));
        if (_velocity.Length() > FastestGlide) _velocity = _velocity.Normalized() * FastestGlide;
    }
    ReportChange();
}

void ScrollView::Glide(float seconds) {
    const Rect limits = Limits();
    Vec2 position = _content->AnchoredPosition();
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        float& speed = _velocity[axis];
        const float edge = Clamped(position[axis], limits, axis);
        if (float beyond = position[axis] - edge; beyond != 0 && _elastic) {
            Spring(beyond, speed, seconds);
            position[axis] = edge + beyond;
            continue;
        }

        float& travel = _wheelTravel[axis];
        // Cut to what is left before the edge, so the wheel alone never overshoots.
        travel = Clamped(edge + travel, limits, axis) - edge;
        const float wheeled = std::abs(travel) < CloseEnough ? travel : travel * (1 - std::exp(-WheelRate * seconds));
        travel -= wheeled;

        speed = std::abs(speed) < SlowestGlide ? 0 : speed * std::exp(-GlideFriction * seconds);
        position[axis] += speed * seconds + wheeled;
        const float inside = Clamped(position[axis], limits, axis);
        if (!_elastic && std::exchange(position[axis], inside) != inside) speed = 0;
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::ReportChange() {
    const auto changed = [](Vec2& last, Vec2 now) { return std::exchange(last, now) != now; };
    // All three are worked out before the `||`, which would otherwise skip storing the later
    // sizes.
    const bool moved = changed(_lastPosition, _content->AnchoredPosition());
    const bool grew = changed(_lastContentSize, _content->Size());
    const bool reframed = changed(_lastViewportSize, Viewport().Size());
    if (moved || grew || reframed) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine
