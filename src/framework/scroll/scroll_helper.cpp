/*
 * Computes where a scroll view's content should go to show an element, one axis at a time. The
 * vertical and horizontal functions choose the axis, ScrollAlong gathers the positions and sizes,
 * and GetAnchorValue does the arithmetic. Nothing is moved here: the caller applies the result.
 */
#include "framework/scroll/scroll_helper.h"

#include "engine/ui/scroll_view.h"

namespace Korvane::ScrollHelper {

namespace {

Vec2 ScrollAlong(int axis, const ScrollView& scrollRect, const SceneObject& element) {
    // Starts from the content's current position, so the other axis keeps its value.
    Vec2 position = scrollRect.Content().AnchoredPosition();
    position[axis] = GetAnchorValue(position[axis], scrollRect.Owner().Size()[axis], element.AnchoredPosition()[axis],
                                    element.Size()[axis]);
    return position;
}

}  // namespace

float GetAnchorValue(float scrollRectContentPos, float scrollRectSize, float selectedRectPos, float selectedRectSize) {
    if (IsInView(scrollRectContentPos, scrollRectSize, selectedRectPos, selectedRectSize)) return selectedRectPos;
    const float distance = std::abs(selectedRectPos);
    const float half = selectedRectSize * 0.5f;
    // Lines up the far edges: content at 0, view 300, element at -400 with size 100 gives 450 -
    // 300 = 150.
    if (distance + half > scrollRectContentPos + scrollRectSize) return distance + half - scrollRectSize;
    // Lines up the near edges: with the content at 500, the same element gives 350.
    return distance - half;
}

bool IsInView(float scrollRectContentPos, float scrollRectSize, float selectedRectPos, float selectedRectSize) {
    const float distance = std::abs(selectedRectPos);
    return distance + selectedRectSize * 0.5f <= scrollRectContentPos + scrollRectSize &&
           scrollRectContentPos <= distance;
}

Vec2 GetAnchorPositionToScrollToVertical(const ScrollView& scrollRect, const SceneObject& element) {
    return ScrollAlong(1, scrollRect, element);
}

Vec2 GetAnchorPositionToScrollToHorizontal(const ScrollView& scrollRect, const SceneObject& element) {
    return ScrollAlong(0, scrollRect, element);
}

Vec2 GetContentPositionToShowVertical(const ScrollView& scrollRect, const SceneObject& element) {
    const Vec2 content = scrollRect.Content().AnchoredPosition();
    // Tested first because GetAnchorValue would answer with the element's own position for one in
    // view.
    const bool inView =
        IsInView(content.y, scrollRect.Owner().Size().y, element.AnchoredPosition().y, element.Size().y);
    return inView ? content : GetAnchorPositionToScrollToVertical(scrollRect, element);
}

}  // namespace Korvane::ScrollHelper
