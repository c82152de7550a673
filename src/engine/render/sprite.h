#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct DataNode;
class Fields;
struct Drawing;

/// Canvas pixels in one metre of the world, at the camera's usual size.
inline constexpr float PixelsPerMetre = 120;

/// The borders of a nine-slice drawing, in drawing units.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const SliceBorders&) const = default;
};

/// One convex part of a drawing's collider, in drawing units from its pivot, y up: a polygon or, without points, a
/// circle.
struct ShapePart {
    std::vector<Vec2> points;
    Vec2 center;
    float radius = 0;
};

/// A drawing from `assets/art`, named by its path without ".svg": a cheap handle, empty by default, good until the
/// game ends.
///
/// `fighters/knight#head` names one top-level group of a file. Such a piece keeps the frame of the whole drawing and
/// has its own pivot. One drawing unit is one canvas pixel at natural size. Nothing here rasterises.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Drawing* drawing) : _drawing(drawing) {}

    /// The sprite of that name, or an empty one with the reason in `problem`.
    static Sprite Find(std::string_view name, std::string* problem = nullptr);

    void Read(Fields& fields, const DataNode& node);

    explicit operator bool() const { return _drawing != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;

    /// The natural size, in drawing units; zero for an empty sprite.
    Vec2 Size() const;

    /// As a fraction of the size, from (0, 0) at the bottom left.
    Vec2 Pivot() const;

    /// The frame at natural size, in drawing units from the pivot.
    Rect Frame() const;

    SliceBorders Borders() const;
    bool IsSliced() const { return Borders() != SliceBorders{}; }

    /// Below 1 for a soft drawing, such as a glow, which looks the same rasterised with fewer pixels than it covers.
    float Detail() const;

    /// The collider drawn in `data-shape`; empty without one.
    std::span<const ShapePart> Shape() const;

    /// The pieces, back to front.
    std::span<const Sprite> Pieces() const;

    /// What lies behind the handle, for the renderer.
    const Drawing& Source() const;

private:
    const Drawing* _drawing = nullptr;
};

}  // namespace Engine
