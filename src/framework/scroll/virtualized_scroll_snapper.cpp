/*
 * Keeps `_currentIndex` on the row nearest to its owner and moves the content to centre that
 * entry. Scroll reports lead through `OnScroll()` to `GetViewToSnapOn()`; the end of a drag sets
 * `_time`, which `OnUpdate()` counts down before it starts `Snap()`. `CancelSnap()` ends
 * countdown, routine and tween together, and so comes first wherever a new move begins.
 */
#include "framework/scroll/virtualized_scroll_snapper.h"

#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/virtualized_scroll.h"

namespace Korvane {

void VirtualizedScrollSnapper::Describe(Fields& f) {
    f("virtualizedScroll", _virtualizedScroll);
    // At 0 the countdown would not run, and a drag would end without a snap.
    f("timeThreshold", _timeThreshold, Positive);
    f("snapTime", _snapTime, NonNegative);
    f("snapEase", _snapEase);
    f("onIndexChanged", onIndexChanged);
    f("onSnap", onSnap);
}

void VirtualizedScrollSnapper::OnWake() {
    _virtualizedScroll->ScrollRect->onValueChanged.Add(this, &VirtualizedScrollSnapper::OnScroll);
}

void VirtualizedScrollSnapper::OnEnable() {
    GetViewToSnapOn();
    if (_viewToSnapOn) StartSnap();
}

void VirtualizedScrollSnapper::OnScroll() {
    // The snap's own movement is ignored, or rows passing on the way would change the index.
    if (!_snapping) GetViewToSnapOn();
}

void VirtualizedScrollSnapper::OnUpdate() {
    if (_time <= 0) return;
    _time -= Time::Delta();
    if (_time <= 0) StartSnap();
}

void VirtualizedScrollSnapper::GetViewToSnapOn() {
    // After a jump the list may not have heard of it yet, and its old rows would pull the view back.
    _virtualizedScroll->UpdateVisibleItems();

    const std::vector<Ref<SceneObject>>& rows = _virtualizedScroll->VisibleItems();
    const auto distance = [&](const Ref<SceneObject>& row) { return Distance(row->Position(), Owner().Position()); };
    _viewToSnapOn = rows.empty() ? nullptr : *std::min_element(rows.begin(), rows.end(), ByKey(distance));
    // Without rows the index falls back to 0, which can raise the event too.
    const int index = _viewToSnapOn ? _virtualizedScroll->GetIndexOf(*_viewToSnapOn) : 0;
    // Stored before the event is raised, so a handler that asks for the nearest row again does not
    // raise it twice.
    if (std::exchange(_currentIndex, index) != index) onIndexChanged.Raise(index);
}

void VirtualizedScrollSnapper::SnapTo(int index) {
    // Clears `_snapping` too, without which `OnScroll()` would ignore the jump below.
    CancelSnap();
    ScrollView& view = *_virtualizedScroll->ScrollRect;
    view.StopMovement();
    view.Content().SetAnchoredPosition(_virtualizedScroll->CalculateTargetPosition(index));
}

void VirtualizedScrollSnapper::StartSnap() {
    CancelSnap();
    _snapCoroutine = StartRoutine(Snap());
}

void VirtualizedScrollSnapper::CancelSnap() {
    _snapCoroutine.Stop();
    _snapTween.Kill();
    _time = 0;
    _snapping = false;
}

Routine VirtualizedScrollSnapper::Snap() {
    const Ref<ScrollView> view = _virtualizedScroll->ScrollRect;
    const Vec2 target = _virtualizedScroll->CalculateTargetPosition(_currentIndex);
    _snapping = true;
    view->StopMovement();
    _snapTween = Tweens::MoveAnchored(view->Content(), target, _snapTime).SetEase(_snapEase);
    co_await _snapTween;
    view->StopMovement();
    _snapping = false;
    onSnap.Raise(_currentIndex);
}

}  // namespace Korvane
