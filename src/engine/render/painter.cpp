/*
 * Turns draw calls for sprites, glyphs and meshes into one list of clipped, tinted triangles in
 * target pixels. A frame starts with `Begin`; the view comes next, since setting it replaces the
 * transform. The sprite calls choose an atlas image by its size on screen, shape a polygon in
 * local units and hand it on to `Emit`, which clips, colours and batches it. View, clip, tint,
 * flash and blending live in one state that each draw reads at the moment of the call. In
 * gathering mode, images not in the atlas are noted instead of drawn, and can then be rasterised
 * together on several threads.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/core/portable.h"

namespace Engine {

namespace {

// Alpha is interpolated between the corners, so opaque corners mean an opaque inside.
bool IsOpaque(std::span<const Vertex> polygon, Color tint) {
    return std::all_of(polygon.begin(), polygon.end(),
                       [&](const Vertex& vertex) { return (vertex.color * tint).a >= 1; });
}

/// Whether a convex polygon in canvas units covers the whole canvas, but for slivers too thin to show.
bool FillsCanvas(std::span<const Vertex> polygon) {
    // In canvas units: clipping computes its corners in floats, which may land a hair outside the
    // canvas.
    constexpr float Slack = 1e-3f;
    // Twice the signed area by the shoelace formula; the sign depends on the winding, hence the
    // `abs` below.
    float doubleArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i].position;
        const Vec2 to = polygon[(i + 1) % polygon.size()].position;
        if (from.x < -Slack || from.y < -Slack || from.x > CanvasSize.x + Slack || from.y > CanvasSize.y + Slack)
            return false;
        doubleArea += from.x * to.y - to.x * from.y;
    }
    // A polygon that stays within the canvas and has the same area must cover it. The factor
    // forgives about 20 of the 2,073,600 square units.
    return std::abs(doubleArea) / 2 >= CanvasSize.x * CanvasSize.y * (1 - 1e-5f);
}

constexpr Rect WholeFrame{{0, 0}, {1, 1}};

/// The bounds of an image's longer side, in pixels.
constexpr float SmallestImage = 24;
constexpr float LargestImage = 4000;

/// Two raster scales to each doubling: an image is never shrunk enough for bilinear filtering to skip pixels.
constexpr float StepsPerDoubling = 2;

/// How far an image may be enlarged before the next step is taken: enough for the overshoot of a popup.
constexpr float Tolerance = 1.12f;

/// In radians; anything less counts as upright.
constexpr float LeastTurn = 0.001f;

// Beyond this, `DrawTiled` stretches a single sprite over the area instead.
constexpr int MostTiles = 4096;

/// Threads that rasterise gathered sprites, the painter's own included.
constexpr unsigned MostThreads = 4;

/// The smallest step, counted from `base`, that gives `needed` pixels to a unit.
float StepUp(float needed, float base) {
    // With a base of 1, needing 1.5 gives log2(1.5 / 1.12) * 2 = 0.84, rounded up to step 1, a
    // scale of 1.41. The floor of 0.01 keeps the logarithm finite when nothing is needed.
    const float steps = std::ceil(StepsPerDoubling * std::log2(std::max(needed / base, 0.01f) / Tolerance));
    return base * std::exp2(steps / StepsPerDoubling);
}

// Channels outside 0 to 1 are clamped first, as they would wrap around in a byte. 0.5 becomes 128.
Pixel ToPixel(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The corners run around the edge, bottom left first, as clipping and the triangle fan in `Emit`
// both need neighbours in order.
std::array<Vertex, 4> Quad(const Rect& rect, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 at) { return Vertex{rect.At(at), uv.At(at), color}; };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

/// Cuts a convex polygon down to where its `field` lies within `bounds`.
void ClipPolygon(std::vector<Vertex>& polygon, Vec2 Vertex::*field, const Rect& bounds, std::vector<Vertex>& scratch) {
    // The member pointer lets the same code cut by `uv` or by `position`; whichever it is, all
    // three fields are interpolated at the cut.
    const auto inside = [&](const Vertex& vertex) { return bounds.Contains(vertex.*field); };
    if (std::all_of(polygon.begin(), polygon.end(), inside)) return;

    // One side at a time: left, bottom, right, top. Each pass cuts what the one before it left,
    // and a convex polygon stays convex throughout.
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depth = [&](const Vertex& vertex) {
            return side < 2 ? (vertex.*field)[axis] - bounds.min[axis] : bounds.max[axis] - (vertex.*field)[axis];
        };
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& a = polygon[i];
            const Vertex& b = polygon[(i + 1) % polygon.size()];
            if (depth(a) >= 0) scratch.push_back(a);
            // Both ends on the same side of the line: this edge has no crossing to add.
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // Depths of 2 and -6 cross at t = 2 / 8 = 0.25. One depth is negative and the other is
            // not, so the divisor is never zero.
            const float t = depth(a) / (depth(a) - depth(b));
            scratch.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        // Swapping hands the result to the next side and keeps both buffers' storage for reuse.
        polygon.swap(scratch);
    }
}

/// Where the three slices of one axis begin and end: in local units, and as fractions of the sprite.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// From 0 to 100 with borders of 10 and 20 on a sprite 40 long, at unit 1, gives cuts at 0, 10, 80,
// 100 and fractions 0, 0.25, 0.5, 1.
Slices Slice(float from, float to, float before, float after, float size, float unit) {
    return {{from, from + before * unit, to - after * unit, to}, {0, before / size, 1 - after / size, 1}};
}

}  // namespace

// The scale must be set before anything is drawn, as image sizes and corner positions both depend
// on it. The background colour and the gathered sprites carry over from the last frame.
void Painter::Begin(int width, int height) {
    _scale = {width / CanvasSize.x, height / CanvasSize.y};
    _atlas.BeginFrame(_scale.y);
    _list.corners.clear();
    _list.batches.clear();
    _state = {};
}

void Painter::SetBackground(Color color) { _list.background = ToPixel(color.WithAlpha(1)); }

void Painter::SetView(const Affine& sceneToCanvas) { _state.view = _state.toCanvas = sceneToCanvas; }

// Built from the view each time, so a second call replaces the first transform rather than adding
// to it.
void Painter::SetTransform(const Affine& localToScene) { _state.toCanvas = _state.view * localToScene; }

// The clip is kept in canvas units, so later transforms don't move it. It can only shrink; ending
// a `Scope` or beginning a frame widens it again.
void Painter::Clip(const Rect& rect) { _state.clip = _state.clip.Intersection(_state.toCanvas.Bounds(rect)); }

// Tests the upright box around the rectangle, so a turned one may pass and still have nothing left
// after clipping.
bool Painter::IsVisible(const Rect& rect) const {
    return _state.tint.a > 0 && !_state.clip.Intersection(_state.toCanvas.Bounds(rect)).IsEmpty();
}

// The amount is stored as the flash colour's alpha, replacing its own. An amount of 0 or less
// leaves an earlier flash in force.
void Painter::Flash(Color color, float amount) {
    if (amount > 0) _state.flash = color.WithAlpha(Clamp01(amount));
}

void Painter::Draw(Sprite sprite, const Rect& rect, Color color) {
    if (color.a > 0 && IsVisible(rect)) PaintQuad(BrushFor(sprite, rect.Size(), true), rect, WholeFrame, color);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, Color color, float unit) {
    if (!sprite.IsSliced()) return Draw(sprite, rect, color);
    if (color.a <= 0 || rect.IsEmpty() || !IsVisible(rect)) return;

    const auto [left, top, right, bottom] = sprite.Borders();
    // Borders of 40 in a width of 30 bring a unit of 1 down to 0.75. Both axes share the smaller
    // unit, so the corners keep their proportions.
    if (left + right > 0) unit = std::min(unit, rect.Width() / (left + right));
    if (top + bottom > 0) unit = std::min(unit, rect.Height() / (top + bottom));
    const Slices x = Slice(rect.min.x, rect.max.x, left, right, sprite.Size().x, unit);
    // y points up, so the bottom border comes first.
    const Slices y = Slice(rect.min.y, rect.max.y, bottom, top, sprite.Size().y, unit);

    // The image is sized for the borders, not for the whole rectangle: a wide panel needs no
    // larger image than a small one.
    const Brush brush = BrushFor(sprite, sprite.Size() * unit, true);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            const Rect part{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
            // Where the borders meet, the middle slice has no extent and is skipped.
            if (!cell.IsEmpty()) PaintQuad(brush, cell, part, color);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll, Color color) {
    if (color.a <= 0 || rect.IsEmpty() || !IsVisible(rect)) return;
    const Vec2 tilesToUnits{1 / tileSize.x, 1 / tileSize.y};
    const Vec2 count = rect.Size() * tilesToUnits;
    // Scrolling can bring one more partial tile into view on each axis, hence the + 1. Written as
    // a negation, the test also turns away infinite or undefined counts, such as those from a tile
    // size of zero.
    if (!(count.x > 0 && count.y > 0 && (count.x + 1) * (count.y + 1) <= MostTiles)) return Draw(sprite, rect, color);

    // No rim, since tiles must meet exactly on their frames.
    const Brush brush = BrushFor(sprite, tileSize, false);
    // Only the fraction of the scroll matters: 2.25 starts a quarter of a tile before the
    // rectangle, and -0.25 three quarters before it.
    const Vec2 start = rect.min - Vec2{scroll.x - std::floor(scroll.x), scroll.y - std::floor(scroll.y)} * tileSize;
    for (Vec2 index; start.y + index.y * tileSize.y < rect.max.y; ++index.y) {
        for (index.x = 0; start.x + index.x * tileSize.x < rect.max.x; ++index.x) {
            const Rect tile{start + index * tileSize, start + (index + Vec2{1, 1}) * tileSize};
            const Rect cell = tile.Intersection(rect);
            // Tiles cut off by the rectangle's edge show only the matching part of the sprite,
            // rather than being squeezed.
            PaintQuad(brush, cell, {(cell.min - tile.min) * tilesToUnits, (cell.max - tile.min) * tilesToUnits}, color);
        }
    }
}

void Painter::DrawPart(Sprite sprite, const Rect& rect, std::span<const Vec2> outline, Color color) {
    if (color.a <= 0 || !IsVisible(rect)) return;
    std::vector<Vertex> polygon;
    // Each outline point serves both as a place in the rectangle and as a place in the sprite, so
    // the picture stays put while the outline changes.
    for (const Vec2 at : outline) polygon.push_back({rect.At(at), at, color});
    Paint(BrushFor(sprite, rect.Size(), false), polygon);
}

void Painter::DrawMesh(Sprite sprite, Vec2 size, std::span<const Vertex> triangles) {
    const Brush brush = BrushFor(sprite, size, false);
    // Vertices left over after the last full triangle are ignored. Adding to `i` rather than
    // subtracting from the unsigned size keeps an empty mesh from wrapping around.
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) Paint(brush, triangles.subspan(i, 3));
}

// Goes straight to `Emit`, so tint and blending apply but a flash does not.
void Painter::DrawPatch(const Patch& patch, const Rect& rect, Color color) {
    Emit(&patch, WholeFrame, Quad(rect, WholeFrame, color), _state.tint, _state.additive);
}

float Painter::PixelScale() const {
    return std::max(_state.toCanvas.xAxis.Length(), _state.toCanvas.yAxis.Length()) * _scale.y;
}

float Painter::RasterScale(float unit) const { return StepUp(PixelScale() * unit, _scale.y); }

Painter::Brush Painter::BrushFor(Sprite sprite, Vec2 size, bool mayHaveRim) {
    // With both pointers null, `Emit` fills the shape with plain colour, during a flash too.
    if (!sprite) return {};
    const Vec2 natural = sprite.Size();
    const float across = _state.toCanvas.xAxis.Length() * std::abs(size.x) / natural.x;
    const float up = _state.toCanvas.yAxis.Length() * std::abs(size.y) / natural.y;

    // A sprite stretched far one way, like a bar or a gradient, would be mostly wasted pixels at its longer scale.
    const float needed = std::min(std::max(across, up), 2 * std::min(across, up)) * _scale.y * sprite.Detail();
    const float longer = std::max(natural.x, natural.y);
    // For a sprite 100 units long, the need is raised to at least 0.24 before stepping, and the
    // result is held to 40 afterwards, so the upper bound is strict.
    const float scale = std::min(StepUp(std::max(needed, SmallestImage / longer), _scale.y), LargestImage / longer);

    // A sprite that fills its frame would have jagged sides when turned; upright, a rim would part it from its
    // neighbour. One that stays within its frame looks the same either way, so a turned sprite goes straight to the
    // image with a rim and is rasterised once.
    const bool isTurned =
        std::abs(_state.toCanvas.xAxis.x * _state.toCanvas.xAxis.y) > LeastTurn * _state.toCanvas.xAxis.SquaredLength();
    // The product compared above is zero at every quarter turn, so a sprite turned by 90 degrees
    // counts as upright too.
    SpriteImage image{sprite, scale, mayHaveRim && isTurned};
    Brush brush{&ImageOf(image)};
    // Set only after the ordinary image has been asked for. Both then share scale and rim, which
    // lets `Paint` lay out the silhouette with the image's box.
    image.isSilhouette = _state.flash.a > 0;
    if (image.isSilhouette) brush.silhouette = &ImageOf(image);
    return brush;
}

const Patch& Painter::ImageOf(const SpriteImage& image) {
    if (!_isGathering) return image.In(_atlas);
    if (const Patch* patch = _atlas.Find(image.Key())) return *patch;
    // The same image may be noted many times over; `RasteriseGathered` drops the repeats.
    _gathered.push_back(image);
    // Static because `Brush` keeps its address after this returns.
    static const Patch Nothing;
    return Nothing;
}

bool Painter::RasteriseGathered() {
    if (_gathered.empty()) return false;
    std::vector<SpriteImage> wanted;
    // Takes the list and leaves it empty, ready for the next gathering.
    for (const SpriteImage& image : std::exchange(_gathered, {})) {
        const auto same = [&](const SpriteImage& other) { return other.Key() == image.Key(); };
        if (std::none_of(wanted.begin(), wanted.end(), same)) wanted.push_back(image);
    }

    // Sized in advance, so each thread writes to slots of its own and no lock is needed.
    std::vector<SpriteImage::Made> made(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives out each index once, so a thread that is done with a small
        // image moves on to the next.
        for (std::size_t i = next++; i < wanted.size(); i = next++) made[i] = wanted[i].Make();
    };
    {
        // The hardware count may be reported as 0, which the clamp raises to 1. With 8 cores and 3
        // images, 3 threads run: two helpers and this one.
        const std::size_t threads =
            std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads), wanted.size());
        std::vector<JoiningThread> helpers;
        for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }
    // The helpers have been joined at the end of the block above, so the results are complete and
    // only this thread touches the atlas.
    for (std::size_t i = 0; i < wanted.size(); ++i) _atlas.Add(wanted[i].Key(), made[i].image, made[i].box);
    return true;
}

void Painter::PaintQuad(const Brush& brush, Rect rect, Rect part, Color color) {
    // Sides on the sprite's frame move out to take in the rim, if the image has one.
    const Rect& box = brush.image ? brush.image->box : WholeFrame;
    for (int axis = 0; axis < 2 && !part.IsEmpty(); ++axis) {
        // Measured before the part grows. With a width of 200 for the whole sprite and a rim of
        // 0.05, each side moves out by 10 units.
        const float stretch = rect.Size()[axis] / part.Size()[axis];
        // Inner sides, as between two slices, stay where they are, or neighbouring cells would
        // overlap.
        const float before = part.min[axis] <= 0 ? std::max(-box.min[axis], 0.0f) : 0;
        const float after = part.max[axis] >= 1 ? std::max(box.max[axis] - 1, 0.0f) : 0;
        part.min[axis] -= before;
        part.max[axis] += after;
        rect.min[axis] -= before * stretch;
        rect.max[axis] += after * stretch;
    }
    Paint(brush, Quad(rect, part, color));
}

void Painter::Paint(const Brush& brush, std::span<const Vertex> polygon) {
    const float flash = _state.flash.a;
    const Rect& box = brush.image ? brush.image->box : WholeFrame;
    // A flash of 0.25 leaves the sprite three quarters of its brightness; its opacity stays, so it
    // still covers what is behind.
    Emit(brush.image, box, polygon, _state.tint * Color{1 - flash, 1 - flash, 1 - flash, 1}, _state.additive);
    if (flash <= 0) return;

    // What the darkened sprite lacks is added through its silhouette, which keeps only the polygon's opacity.
    std::vector<Vertex> lit(polygon.begin(), polygon.end());
    for (Vertex& vertex : lit) vertex.color = {1, 1, 1, vertex.color.a};
    // The tint's alpha fades the flash along with the sprite, but its hue is not applied: a flash
    // of 0.25 under a tint alpha of 0.5 adds 0.125 of the flash colour.
    Emit(brush.silhouette, box, lit, _state.flash.WithAlpha(flash * _state.tint.a), true);
}

void Painter::Emit(const Patch* patch, const Rect& box, std::span<const Vertex> polygon, Color tint, bool additive) {
    // A null patch means plain colour, while a patch without a page has nothing to show.
    if (patch && !patch->page) return;
    _polygon.assign(polygon.begin(), polygon.end());
    // Cutting to the image's box keeps the coordinates from running into neighbouring images on
    // the page.
    if (patch) ClipPolygon(_polygon, &Vertex::uv, box, _clipped);
    for (Vertex& vertex : _polygon) vertex.position = _state.toCanvas.Point(vertex.position);
    ClipPolygon(_polygon, &Vertex::position, _state.clip, _clipped);
    if (_polygon.size() < 3) return;

    auto& [background, corners, batches] = _list;
    // Nothing drawn so far would show: it is left out, and costs neither drawing nor a check for changes.
    if (!additive && (!patch || patch->isOpaque) && IsOpaque(_polygon, tint) && FillsCanvas(_polygon)) {
        corners.clear();
        batches.clear();
    }
    // Plain colour needs only a white spot, so it joins the current batch whatever its page and
    // costs no draw call of its own.
    const AtlasPage* page = patch ? patch->page : batches.empty() ? &_atlas.AnyPage() : batches.back().page;
    if (batches.empty() || batches.back().page != page) batches.push_back({page, static_cast<int>(corners.size())});

    const auto toCorner = [&](const Vertex& vertex) {
        // The image's rows count from the top, while `uv` counts from the bottom. With a box from
        // -0.05 to 1.05, the frame's left side lies at 0.05 / 1.1 = 0.045 of the image.
        const Vec2 inImage{(vertex.uv.x - box.min.x) / box.Width(), (box.max.y - vertex.uv.y) / box.Height()};
        const Color color = vertex.color * tint;
        // Colours are stored multiplied by opacity, and additive ones with alpha 0, so they cover
        // nothing and can share a batch with ordinary ones. Only opacity is clamped here: a
        // channel of 2 at opacity 0.5 still comes out full.
        const float opacity = Clamp01(color.a);
        return DrawList::Corner{Vec2{vertex.position.x, CanvasSize.y - vertex.position.y} * _scale,
                                patch ? patch->uv.At(inImage) : page->white,
                                ToPixel((color * opacity).WithAlpha(additive ? 0 : opacity))};
    };
    // A fan around the first corner, which is right only for convex polygons; 5 corners give 3
    // triangles.
    const DrawList::Corner hub = toCorner(_polygon[0]);
    DrawList::Corner previous = toCorner(_polygon[1]);
    for (std::size_t i = 2; i < _polygon.size(); ++i) {
        const DrawList::Corner next = toCorner(_polygon[i]);
        corners.insert(corners.end(), {hub, previous, next});
        previous = next;
    }
    // Recounted from the batch's start, as it may hold earlier polygons too.
    batches.back().cornerCount = static_cast<int>(corners.size()) - batches.back().firstCorner;
}

}  // namespace Engine
