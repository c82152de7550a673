/*
 * Draws lines and trails as soft-edged ribbons, or as chains of a repeated sprite. Both renderers
 * turn their state into a list of `RibbonPoint` in world coordinates on each draw and pass it to
 * `PaintRibbon`, or to `PaintChain` for a line with a sprite. A trail also gathers marks in
 * `OnLateUpdate`, which its `Draw` only reads.
 */
#include "engine/render/lines.h"

#include <array>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

namespace {

/// Points closer than this have no direction between them.
constexpr float ShortestSegment = 0.005f;

/// How many widths a sharp corner may stick out.
constexpr float MitreLimit = 2;

struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
};

/// The four vertices across a ribbon at one point: clear, solid, solid, clear.
std::array<Vertex, 4> CrossSection(std::span<const RibbonPoint> points, std::size_t i, float feather) {
    const auto& [position, width, color] = points[i];
    const Vec2 in = (position - points[i > 0 ? i - 1 : i].position).Normalized();
    const Vec2 out = (points[std::min(i + 1, points.size() - 1)].position - position).Normalized();
    const Vec2 along = (in + out).Normalized();
    // Dividing by the cosine of half the turn keeps the ribbon's width even round a corner: a
    // right angle gives 1 / 0.71 = 1.41. The limit caps this at 2. An end point has only one
    // direction to measure against.
    const Vec2 side = Vec2{-along.y, along.x} / std::max(Dot(along, i > 0 ? in : out), 1 / MitreLimit);

    // The fade is centred on the true edge: a width of 0.10 with a feather of 0.02 is solid to
    // 0.04 and clear at 0.06.
    const float inner = std::max(width - feather, 0.0f) / 2;
    const float outer = inner + feather;
    // A ribbon thinner than the feather cannot get narrower, so it gets fainter: a quarter of the
    // feather gives a quarter of the alpha.
    const Color solid = color.WithAlpha(color.a * std::min(width / feather, 1.0f));
    const auto at = [&, centre = position](float offset, Color shade) {
        return Vertex{centre + side * offset, {}, shade};
    };
    return {at(-outer, solid.WithAlpha(0)), at(-inner, solid), at(inner, solid), at(outer, solid.WithAlpha(0))};
}

/// A strip through the points, whose sides fade over one pixel so that they are not jagged.
void PaintRibbon(Painter& painter, std::vector<RibbonPoint> points) {
    // This also drops a trail's newest mark while the object still stands on it.
    const auto repeats = std::unique(points.begin(), points.end(), [](const RibbonPoint& a, const RibbonPoint& b) {
        return Distance(a.position, b.position) < ShortestSegment;
    });
    points.erase(repeats, points.end());
    if (points.size() < 2) return;

    painter.SetTransform({});
    const float feather = 1 / painter.PixelScale();
    std::vector<Vertex> mesh;
    std::array<Vertex, 4> from = CrossSection(points, 0, feather);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const std::array<Vertex, 4> to = CrossSection(points, i, feather);
        for (int band = 0; band < 3; ++band) {
            // Two triangles for each of the three bands. Neighbouring segments share a cross
            // section, so no gap opens at a bend.
            mesh.insert(mesh.end(), {from[band], to[band], to[band + 1], from[band], to[band + 1], from[band + 1]});
        }
        from = to;
    }
    painter.DrawMesh({}, {}, mesh);
}

void PaintChain(Painter& painter, std::span<const RibbonPoint> points, Sprite link) {
    float tilesDone = 0;
    // Runs from the last point to the first, so that the tiling starts with a whole link on the
    // last point.
    for (std::size_t i = points.size(); i-- > 1;) {
        const auto& [start, width, color] = points[i];
        const Vec2 segment = points[i - 1].position - start;
        const Vec2 up = segment.Normalized();
        const Vec2 tile = link.Size() * (width / link.Size().x);
        painter.SetTransform({{up.y, -up.x}, up, start});
        painter.DrawTiled(link, {{-width / 2, 0}, {width / 2, segment.Length()}}, tile, {0, tilesDone}, color);
        // Carries the pattern over the bend: a segment of 1 with tiles of 0.4 makes 2.5 tiles, and
        // the next one starts half a tile in.
        tilesDone += segment.Length() / tile.y;
    }
}

}  // namespace

void LineRenderer::Describe(Fields& f) {
    TintedRenderer::Describe(f);
    f("points", points);
    f("follow", _follow);
    f("width", width, Positive);
    f("sprite", _sprite);
}

void LineRenderer::Draw(Painter& painter) const {
    std::vector<RibbonPoint> line;
    for (const SceneObject* object : _follow) {
        if (object) line.push_back({object->DrawTransform().origin, width, color});
    }
    // Depends on the list itself: if `follow` has entries but none of their objects exist, nothing
    // is drawn and `points` is not used.
    if (_follow.empty()) {
        for (const Vec2 point : points) line.push_back({point, width, color});
    }
    _sprite ? PaintChain(painter, line, _sprite) : PaintRibbon(painter, std::move(line));
}

void TrailRenderer::Describe(Fields& f) {
    TintedRenderer::Describe(f);
    f("lifetime", _lifetime, Positive);
    f("width", width, Positive);
    f("endColor", _endColor);
}

void TrailRenderer::Draw(Painter& painter) const {
    const Color endColor = _endColor.value_or(color.WithAlpha(0));
    // Starts at the object at full width and goes back from the newest mark. At half its lifetime,
    // a mark has half the width and a colour midway to the end.
    std::vector<RibbonPoint> streak{{Owner().DrawTransform().origin, width, color}};
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        const float age = Clamp01(static_cast<float>(Time::Now() - mark->time) / _lifetime);
        streak.push_back({mark->position, width * (1 - age), Lerp(color, endColor, age)});
    }
    PaintRibbon(painter, std::move(streak));
}

void TrailRenderer::OnLateUpdate() {
    while (!_marks.empty() && Time::Now() - _marks.front().time > _lifetime) _marks.pop_front();
    const Vec2 position = Owner().DrawTransform().origin;
    // Spaces the marks by a quarter of the width, so that their number depends on the distance
    // covered and not on the frame rate alone.
    if (_marks.empty() || Distance(_marks.back().position, position) > width / 4) {
        _marks.push_back({position, Time::Now()});
    }
}

}  // namespace Engine
