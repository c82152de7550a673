#pragma once

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace Engine {

class Painter;
struct RichText;
struct TextLayout;

/// How a text is coloured in. Widths are in ems, so they follow the text's size.
struct TextInk {
    /// For the characters that no tag colours. Its opacity applies to the whole text.
    Color color;
    Color outlineColor{0x23 / 255.0f, 0x19 / 255.0f, 0x42 / 255.0f};
    float outline = 0;
    /// How far the outline drops below the characters, as their shadow.
    float shadow = 0;
};

/// Draws `layout`, which was made from `text`, with the bottom left corner of its box at `origin`.
void PaintText(Painter& painter, const RichText& text, const TextLayout& layout, FontWeight font, const TextInk& ink,
               Vec2 origin);

}  // namespace Engine
