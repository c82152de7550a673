/*
 * Fills the whole target with the background, then blends the triangles over it in list order.
 * Each triangle is snapped to a fine integer grid, and in each row its three edges narrow the row
 * to one run of pixels. Which pixels are covered is thus decided in integers, while texture
 * positions and colours are interpolated in floats.
 */
#include "engine/render/rasteriser.h"

#include <array>

#include "engine/core/portable.h"
#include "engine/render/painter.h"

namespace Engine {

namespace {

using Corner = DrawList::Corner;

/// Corners snap to this many positions a pixel, so that the edge tests are exact.
constexpr int Subpixels = 256;

// 64 bits wide because Area() multiplies two differences: 2,000 pixels are 512,000 steps, whose
// square does not fit in 32 bits.
struct Point {
    std::int64_t x;
    std::int64_t y;
};

Point Snap(Vec2 position) { return {RoundToInt(position.x * Subpixels), RoundToInt(position.y * Subpixels)}; }

/// Twice the signed area of a triangle.
std::int64_t Area(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Rounds down where plain division rounds towards zero: -7 by 2 gives -4, not -3. The divisor must
// be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) { return value / divisor - (value % divisor < 0); }

/// Narrows the run of pixels [first, last] in the row that starts at `start` to those inside the edge from `a` to `b`.
void NarrowToEdge(Point a, Point b, Point start, std::int64_t& first, std::int64_t& last) {
    // Of two triangles that share an edge, just one owns the pixels exactly on it.
    const bool ownsEdge = b.y < a.y || (b.y == a.y && b.x > a.x);
    // Areas are whole numbers, so taking 1 off turns "more than zero" into "zero or more", and one
    // test serves both kinds of edge.
    const std::int64_t depth = Area(a, b, start) - (ownsEdge ? 0 : 1);
    // How much the depth grows from one pixel to the next on its right.
    const std::int64_t step = (a.y - b.y) * Subpixels;
    if (step > 0) {
        // The smallest x with depth + x * step >= 0, which is the quotient rounded up. A depth of
        // -700 and a step of 256 give 3: -700 + 768 is inside, -700 + 512 is not.
        first = std::max(first, -FloorDivide(depth, step));
    } else if (step < 0) {
        last = std::min(last, FloorDivide(depth, -step));
    } else if (depth < 0) {
        // A horizontal edge has the whole row on one side. As `first` is at least 0, this empties
        // the run, and later edges cannot widen it again.
        last = -1;
    }
}

/// Blends all four channels at once; `weight` runs from 0 to 256.
Pixel Mix(Pixel a, Pixel b, std::uint32_t weight) {
    // Taking every other channel leaves each one 16 bits of room. The largest sum, 255 * 256 + 128
    // = 65408, still fits, so no channel spills into its neighbour.
    constexpr std::uint32_t Alternate = 0x00ff00ff;
    constexpr std::uint32_t Half = 0x00800080;
    const auto blend = [&](int shift) {
        const std::uint32_t from = BitCast<std::uint32_t>(a) >> shift & Alternate;
        const std::uint32_t to = BitCast<std::uint32_t>(b) >> shift & Alternate;
        return ((from * (256 - weight) + to * weight + Half) >> 8 & Alternate) << shift;
    };
    return BitCast<Pixel>(blend(0) | blend(8));
}

Pixel Sample(const Bitmap& texture, Vec2 uv) {
    // In 1/256 of a texel: 128 goes off because texels have their values at their centres, and 0.5
    // comes back for rounding. The upper limit keeps the right neighbour inside: at width 4 it is
    // 767, texel 2 with weight 255 towards texel 3. So a texture needs at least two pixels each
    // way.
    const int x = std::clamp(static_cast<int>(uv.x * texture.width * 256 - 127.5f), 0, (texture.width - 1) * 256 - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture.height * 256 - 127.5f), 0, (texture.height - 1) * 256 - 1);
    const Pixel* upper = &texture.At(x / 256, y / 256);
    const Pixel* lower = upper + texture.width;
    return Mix(Mix(upper[0], upper[1], x % 256), Mix(lower[0], lower[1], x % 256), y % 256);
}

Color ToColor(Pixel pixel) {
    return Color{1.0f * pixel.r, 1.0f * pixel.g, 1.0f * pixel.b, 1.0f * pixel.a} * (1 / 255.0f);
}

// Colours are premultiplied, so the source is added without another multiplication by its alpha.
// With a `color.a` of 0 the target is kept in full and the source comes on top, hence the limit:
// 200 + 100 ends at 255.
void Blend(Pixel source, Color color, Pixel& target) {
    const float kept = 1 - source.a * color.a * (1 / 255.0f);
    const auto over = [kept](float above, std::uint8_t below) {
        // Both terms are never negative, so adding a half rounds them right, and it is cheaper per pixel than lround.
        return static_cast<std::uint8_t>(
            std::min(static_cast<int>(above + below * kept + 0.5f), 255));  // NOLINT(bugprone-incorrect-roundings)
    };
    target = {over(source.r * color.r, target.r), over(source.g * color.g, target.g),
              over(source.b * color.b, target.b), over(source.a * color.a, target.a)};
}

void DrawTriangle(std::array<Corner, 3> corners, const Bitmap& texture, Bitmap& target) {
    Point a = Snap(corners[0].position), b = Snap(corners[1].position), c = Snap(corners[2].position);
    // NarrowToEdge() takes the positive side of an edge as inside, so the corners must run the way
    // that gives a positive area. Points and corners are swapped together to keep each texture
    // position and colour with its point.
    if (Area(a, b, c) < 0) {
        std::swap(b, c);
        std::swap(corners[1], corners[2]);
    }
    const auto area = static_cast<float>(Area(a, b, c));
    // A triangle without area covers nothing, and the weights below divide by it.
    if (area == 0) return;

    const Vec2 uv = corners[0].uv, uvToB = corners[1].uv - uv, uvToC = corners[2].uv - uv;
    const Color color = ToColor(corners[0].color);
    const Color colorToB = ToColor(corners[1].color) - color, colorToC = ToColor(corners[2].color) - color;
    const bool isFlat = corners[0].color == corners[1].color && corners[0].color == corners[2].color;

    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    const std::int64_t lastRow = std::min<std::int64_t>(bottom / Subpixels, target.height - 1);
    for (std::int64_t y = std::max<std::int64_t>(top / Subpixels, 0); y <= lastRow; ++y) {
        // Starts at the centre of column 0, from which NarrowToEdge() counts its steps.
        Point centre{Subpixels / 2, y * Subpixels + Subpixels / 2};
        std::int64_t first = 0, last = target.width - 1;
        NarrowToEdge(a, b, centre, first, last);
        NarrowToEdge(b, c, centre, first, last);
        NarrowToEdge(c, a, centre, first, last);

        for (std::int64_t x = first; x <= last; ++x) {
            centre.x = x * Subpixels + Subpixels / 2;
            // The weight of `b`: 1 at `b` itself and 0 along the edge from `c` to `a`. What `toB`
            // and `toC` leave of 1 belongs to `a`.
            const float toB = static_cast<float>(Area(c, a, centre)) / area;
            const float toC = static_cast<float>(Area(a, b, centre)) / area;
            const Pixel source = Sample(texture, uv + uvToB * toB + uvToC * toC);
            if (source.a == 0) continue;
            Blend(source, isFlat ? color : color + colorToB * toB + colorToC * toC,
                  target.At(static_cast<int>(x), static_cast<int>(y)));
        }
    }
}

}  // namespace

void Rasterise(const DrawList& list, Bitmap& target, const PixelArea& canvas) {
    const Vec2 offset{static_cast<float>(canvas.x), static_cast<float>(canvas.y)};
    std::fill(target.pixels.begin(), target.pixels.end(), list.background);
    for (const DrawList::Batch& batch : list.batches) {
        for (int i = batch.firstCorner; i < batch.firstCorner + batch.cornerCount; i += 3) {
            std::array corners{list.corners[i], list.corners[i + 1], list.corners[i + 2]};
            // Moves a copy, as the list is const. Triangles are clipped to the target, not to
            // `canvas`.
            for (Corner& corner : corners) corner.position += offset;
            DrawTriangle(corners, batch.page->bitmap, target);
        }
    }
}

}  // namespace Engine
