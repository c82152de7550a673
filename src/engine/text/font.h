#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// SDL_ttf's own name for its font, declared here so that only font.cpp includes SDL_ttf.
struct _TTF_Font;

namespace Engine {

enum class FontWeight { Black, Bold };
ENUM_NAMES(FontWeight, Black, Bold);

/// The coverage of one character, rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the image's bottom left corner, in pixels.
    Vec2 offset;
    std::vector<uint8_t> coverage;

    /// Grown by `radius` pixels all round and by `drop` more downwards: a character's outline and shadow in one.
    GlyphImage Thickened(float radius, float drop) const;

    /// Inks whatever the ink encloses.
    void FillHoles();
};

/// One weight of the game's typeface. Measures are in ems and unhinted, so they are the same in every window.
class Font {
public:
    /// The room a line takes above and below its baseline, chosen so that capitals and digits sit in its middle.
    static constexpr float Ascent = 0.965f;
    static constexpr float Descent = 0.235f;

    /// Opened at its first use and kept until the game ends. Fails when the font is not installed.
    static Font& Get(FontWeight weight);

    explicit Font(FontWeight weight);
    Font(const Font&) = delete;
    ~Font();

    float Advance(char32_t character);

    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);

    GlyphImage Rasterize(char32_t character, int pixelsPerEm);

private:
    float SpanOf(std::u32string_view characters);

    _TTF_Font* _measuring = nullptr;
    _TTF_Font* _drawing = nullptr;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace Engine
