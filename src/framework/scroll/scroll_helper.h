#pragma once

#include "engine/core/math.h"
#include "framework/korvane.h"

namespace Engine {
class SceneObject;
class ScrollView;
}  // namespace Engine

/// Works out the anchored position of a scroll view's content that brings one of its elements into view.
namespace Korvane::ScrollHelper {

/// Along one axis. For an element that is in view already it is the element's own position, not the content's.
float GetAnchorValue(float scrollRectContentPos, float scrollRectSize, float selectedRectPos, float selectedRectSize);

/// Whether the element is in view already along one axis, as `GetAnchorValue` judges it.
bool IsInView(float scrollRectContentPos, float scrollRectSize, float selectedRectPos, float selectedRectSize);

Vec2 GetAnchorPositionToScrollToVertical(const ScrollView& scrollRect, const SceneObject& element);
Vec2 GetAnchorPositionToScrollToHorizontal(const ScrollView& scrollRect, const SceneObject& element);

/// Where the content goes for the element to be in view vertically: where it is, when the element is in view already.
Vec2 GetContentPositionToShowVertical(const ScrollView& scrollRect, const SceneObject& element);

}  // namespace Korvane::ScrollHelper
