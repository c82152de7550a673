#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Engine {

struct RichText;
struct Symbol;

enum class HorizontalAlign { Left, Center, Right };
ENUM_NAMES(HorizontalAlign, Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom);

/// Everything besides the text and its box that decides where the characters go. Sizes are ems, in the box's units.
struct TextStyle {
    FontWeight font = FontWeight::Black;
    float size = 40;
    /// Above 0, the text takes the largest size from `minSize` to `size` at which it fits its box.
    float minSize = 0;
    float lineSpacing = 1;
    bool wrap = false;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
};

/// A text set in lines inside a box whose bottom left corner is the origin. It points into the text it was made from.
struct TextLayout {
    /// The side of an inline picture, in ems.
    static constexpr float SpriteSide = 1.1f;

    struct Placed {
        const Symbol* symbol;
        /// On the baseline.
        Vec2 pen;
        float size;
    };

    /// Blanks are left out.
    std::vector<Placed> placed;
    /// False when the text runs out of the box, or a word had to be cut in two.
    bool fits = true;

    /// Here and in `Measure`, a side of 0 sets no limit.
    static TextLayout Arrange(const RichText& text, const TextStyle& style, Vec2 box);

    /// The room that the text takes at its full size, wrapped at `width` if it wraps.
    static Vec2 Measure(const RichText& text, const TextStyle& style, float width = 0);
};

}  // namespace Engine
