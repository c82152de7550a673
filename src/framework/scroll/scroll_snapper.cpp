/*
 * Watches a scroll view from its update and, once the content is slow enough, tweens the nearest
 * child into place. `GetCurrentIndex()` refreshes the child list and the index that `Snap()` then
 * works from. `_isDragging` and `_snapping` hold the update back, and `Interrupt()` ends waits and
 * tweens when a drag begins.
 */
#include "framework/scroll/scroll_snapper.h"

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/scroll_helper.h"

namespace Korvane {

void ScrollSnapper::Describe(Fields& f) {
    f("scrollRect", _scrollRect);
    f("isReversedLayout", _isReversedLayout);
    f("offset", _offset);
    f("snapThreshold", _snapThreshold, NonNegative);
    f("delayBeforeSnap", _delayBeforeSnap, NonNegative);
    f("snapSpeed", _snapSpeed, NonNegative);
    f("snapEase", _snapEase);
    f("onIndexChanged", onIndexChanged);
}

void ScrollSnapper::OnUpdate() {
    if (_snapping || _isDragging) return;
    GetCurrentIndex();
    if (_scrollRect->Velocity().Length() < _snapThreshold) StartRoutine(Snap());
}

void ScrollSnapper::GetCurrentIndex() {
    // Indexes count active children only: with the second of three switched off, the third has
    // index 1.
    _activeChildren.clear();
    for (SceneObject* child : _scrollRect->Content().ActiveChildren()) {
        if (child->IsActive()) _activeChildren.emplace_back(child);
    }
    if (_activeChildren.empty()) return;

    const auto distance = [&](const Ref<SceneObject>& child) {
        return std::abs(child->Position().x - Owner().Position().x);
    };
    const int nearest = static_cast<int>(
        std::min_element(_activeChildren.begin(), _activeChildren.end(), ByKey(distance)) - _activeChildren.begin());
    if (nearest == _currentIndex) return;
    onIndexChanged.Raise(_currentIndex, nearest);
    _currentIndex = nearest;
}

void ScrollSnapper::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    Interrupt();
}

void ScrollSnapper::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    if (!_snapping) StartRoutine(WaitAndSnap());
}

void ScrollSnapper::Interrupt() {
    // Reset by hand, because a stopped `Snap()` does not reach its last line.
    _snapping = false;
    StopAllRoutines();
    if (_scrollRect) Tweens::Kill(_scrollRect->Content());
}

Routine ScrollSnapper::WaitAndSnap() {
    co_await Seconds(_delayBeforeSnap);
    // The update may have begun a snap during the wait, and two at once would pull at the same
    // content.
    if (!_snapping) co_await Snap();
}

Routine ScrollSnapper::Snap() {
    _snapping = true;
    if (_currentIndex < 0 || _currentIndex >= Count(_activeChildren) || !_activeChildren[_currentIndex]) co_return;

    Vec2 target = ScrollHelper::GetAnchorPositionToScrollToHorizontal(*_scrollRect, *_activeChildren[_currentIndex]);
    // With five children the first is index 4 when reversed, else 0. For another child, a helper
    // result of 300 and an offset of 180 give -480.
    const int first = _isReversedLayout ? Count(_activeChildren) - 1 : 0;
    target.x = _currentIndex == first ? 0 : -target.x - _offset;

    _scrollRect->StopMovement();
    co_await Tweens::MoveAnchored(_scrollRect->Content(), target, _snapSpeed).SetEase(_snapEase);
    _scrollRect->StopMovement();
    _snapping = false;
}

}  // namespace Korvane
