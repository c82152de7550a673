/*
 * Maps a collider's convex piece into another space and makes sure that the result has an area.
 * Polygons are mapped point by point and reduced to their hull, while circles are held to a
 * smallest radius. What is too thin, too far away or not a number ends as a tiny circle.
 */
#include "engine/physics/shape.h"

#include "engine/core/collections.h"

namespace Engine {

namespace {

/// Corners closer than this are one corner, and a polygon thinner than this is a line.
constexpr float Tolerance = 0.005f;
constexpr float SmallestRadius = 0.02f;

/// Beyond this single precision no longer tells a shape's corners apart.
constexpr float FarthestReach = 1000;

// Positive when `b` points anticlockwise of `a`, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// False for NaN too.
bool IsWithinReach(Vec2 point) { return point.Length() < FarthestReach; }

/// Andrew's monotone chain, leaving out corners that hardly stand out from their neighbours.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(), ByKey([](Vec2 p) { return std::pair(p.x, p.y); }));
    std::vector<Vec2> hull;
    // The first pass builds the lower side from left to right, the second the upper side back
    // again. `start` keeps the second from removing corners of the first.
    for (int side = 0; side < 2; ++side) {
        const size_t start = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one side is the first of the other. `points` must not be empty here,
        // which `Mapped` sees to.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    for (size_t i = 0; hull.size() >= 3 && i < hull.size();) {
        const Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        const Vec2 after = hull[(i + 1) % hull.size()];
        // Crossing with a unit vector gives the corner's distance from the line between its
        // neighbours: one that stands out by 0.003 goes. Its removal changes the neighbours' own
        // distances, so the check starts over.
        if (Cross(hull[i] - before, (after - before).Normalized()) < Tolerance) {
            hull.erase(hull.begin() + i);
            i = 0;
        } else {
            ++i;
        }
    }
    return hull;
}

ConvexShape Circle(Vec2 center, float radius) {
    // A NaN radius has to be caught here, as `std::max` below would let it through.
    if (!IsWithinReach(center) || !IsWithinReach({radius, 0})) return {.radius = SmallestRadius};
    return {.center = center, .radius = std::max(radius, SmallestRadius)};
}

}  // namespace

ConvexShape ConvexShape::Mapped(const Affine& map) const {
    if (points.empty()) return Circle(map.Point(center), radius * std::max(map.xAxis.Length(), map.yAxis.Length()));

    ConvexShape mapped;
    for (Vec2 point : points) mapped.points.push_back(map.Point(point));
    // Comes before the hull, because NaN would break the ordering that its sort depends on.
    if (!std::all_of(mapped.points.begin(), mapped.points.end(), IsWithinReach)) return Circle({}, 0);

    // Taken while all points are there, so that a piece flattened to a line leaves its circle at
    // the line's middle.
    const Vec2 middle = mapped.Bounds().Center();
    mapped.points = Hull(std::move(mapped.points));
    return mapped.points.size() >= 3 ? mapped : Circle(middle, 0);
}

Rect ConvexShape::Bounds() const {
    if (points.empty()) return {center - Vec2{radius, radius}, center + Vec2{radius, radius}};
    Rect bounds{points[0], points[0]};
    for (Vec2 point : points) bounds = bounds.Union({point, point});
    return bounds;
}

}  // namespace Engine
