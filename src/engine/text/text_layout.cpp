/*
 * Breaks a rich text into lines and turns them into positioned symbols, shrinking the text where
 * the style allows it. `Typesetter` works out the advances once, in ems, so `Arrange` can call
 * `Break` for one size after another by dividing the box by the size. Only the paragraph it
 * settles on goes to `Place`, which multiplies the ems back into box units. The typesetter holds
 * references to the symbols and the style, and the finished layout holds pointers to the symbols,
 * so the `RichText` must outlive the layout unmoved.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/rich_text.h"

namespace Engine {

namespace {

/// Lets a text fit a box that was sized from its own measure, whatever the rounding.
constexpr float Slack = 0.001f;

/// Fitted sizes are few, so that their glyphs are shared.
constexpr float ShrinkStep = 0.95f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    /// That of its largest symbol.
    float scale = 0;
};

/// The lines of a text, measured in ems.
struct Paragraph {
    std::vector<Line> lines;
    Vec2 extent;
    bool cutsWord = false;

    // A cut word counts as a misfit even when the extent is small enough, so `Arrange` tries
    // smaller sizes before it accepts one.
    bool Fits(Vec2 box) const { return !cutsWord && extent.x <= box.x + Slack && extent.y <= box.y + Slack; }
};

// Infinity stays infinite when divided by a size, so an unlimited side passes the comparisons in
// `FindEnd` and `Fits`.
float Limit(float side) { return side == 0 ? std::numeric_limits<float>::infinity() : side; }

bool IsBlank(const Symbol& symbol) { return symbol.character == U' ' || symbol.character == U'\n'; }

/// Breaks one text into lines, at as many widths as it takes to find a size that fits.
class Typesetter {
public:
    Typesetter(const RichText& text, const TextStyle& style) : _symbols(text.symbols), _style(style) {
        for (size_t i = 0; i < _symbols.size(); ++i) _advances.push_back(AdvanceOf(i) * _symbols[i].scale);
    }

    Paragraph Break(float width) const {
        Paragraph paragraph;
        for (size_t next = 0; next < _symbols.size();) {
            Line line{next};
            next = FindEnd(line, width, paragraph.cutsWord);
            MeasureLine(line);
            paragraph.extent.x = std::max(paragraph.extent.x, line.width);
            // The last line adds its bare height, without line spacing. Two lines of height 1 at
            // spacing 1.2 take 2.2.
            paragraph.extent.y += HeightOf(line) * (next < _symbols.size() ? _style.lineSpacing : 1);
            paragraph.lines.push_back(line);
        }
        return paragraph;
    }

    std::vector<TextLayout::Placed> Place(const Paragraph& paragraph, float size, Vec2 box) const {
        std::vector<TextLayout::Placed> placed;
        // The enum's order serves as a factor of 0, 1 or 2 halves of the spare room. In a box 100
        // high, a text 40 high starts at 100, 70 or 40.
        float top = box.y - (box.y - paragraph.extent.y * size) * static_cast<float>(_style.verticalAlign) / 2;
        for (const Line& line : paragraph.lines) {
            Vec2 pen{(box.x - line.width * size) * static_cast<float>(_style.align) / 2,
                     top - Font::Ascent * line.scale * size};
            for (size_t i = line.begin; i < line.end; ++i) {
                if (!IsBlank(_symbols[i])) placed.push_back({&_symbols[i], pen, _symbols[i].scale * size});
                pen.x += _advances[i] * size;
            }
            top -= HeightOf(line) * _style.lineSpacing * size;
        }
        return placed;
    }

private:
    static float HeightOf(const Line& line) { return (Font::Ascent + Font::Descent) * line.scale; }

    float AdvanceOf(size_t index) const {
        const Symbol& symbol = _symbols[index];
        if (symbol.sprite >= 0) return TextLayout::SpriteSide;
        if (symbol.character == U'\n') return 0;
        Font& font = Font::Get(_style.font);
        const Symbol* next = index + 1 < _symbols.size() ? &_symbols[index + 1] : nullptr;
        // Blanks and pictures take no kerning from the character before them.
        const bool kerns = next && next->sprite < 0 && !IsBlank(*next);
        return font.Advance(symbol.character) + (kerns ? font.Kerning(symbol.character, next->character) : 0);
    }

    /// Sets the line's end and returns where the next line begins.
    size_t FindEnd(Line& line, float width, bool& cutsWord) const {
        // The latest place where the line may break: just after a blank or a hyphen.
        size_t wordStart = line.begin;
        float pen = 0;
        for (line.end = line.begin; line.end < _symbols.size(); ++line.end) {
            const Symbol& symbol = _symbols[line.end];
            if (symbol.character == U'\n') return line.end + 1;
            pen += _advances[line.end];
            // A blank may overhang the width, as `MeasureLine` trims it. The first symbol is
            // accepted however wide it is, so the loop in `Break` moves on. With advances of 1 and
            // a width of 3, "ab cd" overflows at "c" and goes back to index 3.
            if (_style.wrap && !IsBlank(symbol) && pen > width + Slack && line.end > line.begin) {
                if (wordStart == line.begin)
                    cutsWord = true;
                else
                    line.end = wordStart;
                break;
            }
            // A hyphen that opens a word, as in "-5", stays with what follows it.
            if (IsBlank(symbol) || (symbol.character == U'-' && line.end > wordStart)) wordStart = line.end + 1;
        }
        return line.end;
    }

    void MeasureLine(Line& line) const {
        while (line.end > line.begin && IsBlank(_symbols[line.end - 1])) --line.end;
        // Starting from the first symbol gives a line of blanks alone its height. The index is
        // valid even for an empty line, because `Break` starts lines only before the end of the
        // text.
        line.scale = _symbols[line.begin].scale;
        for (size_t i = line.begin; i < line.end; ++i) {
            line.width += _advances[i];
            line.scale = std::max(line.scale, _symbols[i].scale);
        }
    }

    const std::vector<Symbol>& _symbols;
    const TextStyle& _style;
    std::vector<float> _advances;
};

}  // namespace

TextLayout TextLayout::Arrange(const RichText& text, const TextStyle& style, Vec2 box) {
    const Typesetter typesetter(text, style);
    const Vec2 room{Limit(box.x), Limit(box.y)};
    // From 40 with a minimum of 37, the sizes tried are 40, 38 and 37. The last one is placed
    // whether it fits or not.
    for (float size = style.size;; size = std::max(size * ShrinkStep, style.minSize)) {
        const Paragraph paragraph = typesetter.Break(room.x / size);
        const bool fits = paragraph.Fits(room / size);
        const bool canShrink = style.minSize > 0 && size > style.minSize;
        if (fits || !canShrink) return {typesetter.Place(paragraph, size, box), fits};
    }
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style, float width) {
    return Typesetter(text, style).Break(Limit(width) / style.size).extent * style.size;
}

}  // namespace Engine
