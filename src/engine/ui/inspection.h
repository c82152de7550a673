#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {

class Control;
class SceneObject;

/// What the interface shows and where. Positions are canvas pixels from the bottom left.
namespace Interface {

struct VisibleLabel {
    Ref<SceneObject> object;
    /// Without its tags.
    std::string text;
    Rect rect;
    /// The text does not fit its rectangle.
    bool isClipped = false;
    /// The height of its smallest letters' em on the canvas, scales included.
    float size = 0;
};

struct VisibleControl {
    Ref<Control> control;
    /// That of the visible labels on it, joined by spaces.
    std::string text;
    Rect rect;
    bool isInteractable = false;
    /// A press on its centre gets to it.
    bool isReachable = false;
};

/// The topmost object that stops a touch at `point`; none when nothing does.
Ref<SceneObject> HitAt(Vec2 point);

/// The object that takes a press on `hit`: itself or the nearest above it with a `PressHandler`.
Ref<SceneObject> PressTarget(SceneObject* hit);

/// The upright box around the rectangle of any object, on a canvas or in the world.
Rect BoundsOf(const SceneObject& object);

/// From canvas pixels to the object's own space.
Vec2 ToLocal(const SceneObject& object, Vec2 point);

/// Back to front, without what is faded out, masked away, off the screen or empty. Being covered does not count.
std::vector<VisibleLabel> VisibleLabels();

/// Buttons of every kind, input fields and the sliders that can be moved; chosen as the labels are.
std::vector<VisibleControl> VisibleControls();

}  // namespace Interface

}  // namespace Engine
