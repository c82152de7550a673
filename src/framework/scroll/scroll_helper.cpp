#include "framework/scroll/scroll_helper.h"

#include "engine/ui/scroll_view.h"

namespace Korvane::ScrollHelper {

namespace {

Vec2 ScrollAlong(int axis, const ScrollView& scrollRect, const SceneObject& element) {
    Vec2 position = scrollRect.Content().AnchoredPosition();
    position[axis] = GetAnchorValue(position[axis], scrollRect.Owner().Size()[axis], element.AnchoredPosition()[axis],
                                    element.Size()[axis]);
    return position;
}

}  // namespace

float GetAnchorValue(float scrollRectContentPos, float scrollRectSize, float selectedRectPos, float selectedRectSize) {
    const float distance = std::abs(selectedRectPos);
    const float half = selectedRectSize * 0.5f;
    if (distance + half > scrollRectContentPos + scrollRectSize) return distance + half - scrollRectSize;
    if (scrollRectContentPos > distance) return distance - half;
    return selectedRectPos;
}

Vec2 GetAnchorPositionToScrollToVertical(const ScrollView& scrollRect, const SceneObject& element) {
    return ScrollAlong(1, scrollRect, element);
}

Vec2 GetAnchorPositionToScrollToHorizontal(const ScrollView& scrollRect, const SceneObject& element) {
    return ScrollAlong(0, scrollRect, element);
}

}  // namespace Korvane::ScrollHelper
