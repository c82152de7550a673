#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One convex piece of a collider, in metres: the hull of some points or, without any, a circle.
struct ConvexShape {
    static constexpr size_t MaxPoints = 8;

    std::vector<Vec2> points;
    Vec2 center;
    float radius = 0;

    /// This piece in another space, in a form that can be simulated whatever the map and the points were.
    ///
    /// The points are those of the hull, anticlockwise. A circle stays round, by the larger of the two scales. A piece
    /// left without an area becomes a tiny circle, so that a thing scaled to nothing still rests on the floor.
    ConvexShape Mapped(const Affine& map) const;

    Rect Bounds() const;
};

}  // namespace Engine
