#include "engine/text/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <memory>

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/text/unicode.h"

namespace Engine {

namespace {

/// The font's own grid: measured at this size, nothing is rounded.
constexpr int UnitsPerEm = 1000;

struct Fonts {
    std::optional<Font> weights[2];
};

TTF_Font* Open(FontWeight weight) {
    const std::string path =
        fmt::format("/usr/share/fonts/opentype/mplus/Mplus2-{}.otf", weight == FontWeight::Black ? "Black" : "Bold");
    TTF_Font* font = TTF_OpenFont(path.c_str(), UnitsPerEm);
    if (!font) Fail(fmt::format("cannot open {} (package fonts-mplus): {}", path, TTF_GetError()));
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

/// The smallest rectangle that holds all of the ink; empty for a blank.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (AlphaAt(surface, x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

/// Whether the pixel is inked and touches one that is not fully so.
bool IsOnEdge(const GlyphImage& image, int x, int y) {
    const auto at = [&](int column, int row) {
        const bool inside = column >= 0 && column < image.width && row >= 0 && row < image.height;
        return inside ? image.coverage[row * image.width + column] : 0;
    };
    return at(x, y) > 0 && std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) < 255;
}

}  // namespace

// The font library's own outlines come in whole pixels only and leave holes around dots, so a disc is stamped along
// the edge instead. A partly covered pixel stamps a smaller disc, which keeps the edge smooth.
GlyphImage GlyphImage::Thickened(float radius, float drop) const {
    const int reach = CeilToInt(radius);
    const int below = CeilToInt(radius + drop);
    const int columns = 2 * reach + 1;
    const int rows = reach + below + 1;
    std::vector<int> stamp;
    for (int y = -reach; y <= below; ++y)
        for (int x = -reach; x <= reach; ++x)
            stamp.push_back(RoundToInt((radius - std::hypot(x, y - std::clamp<float>(y, 0, drop))) * 255));

    GlyphImage thick{width + columns - 1, height + rows - 1, {offset.x - reach, offset.y - below}};
    thick.coverage.resize(static_cast<size_t>(thick.width) * thick.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int ink = coverage[y * width + x];
            if (ink == 255) thick.coverage[(y + reach) * thick.width + x + reach] = 255;
            if (!IsOnEdge(*this, x, y)) continue;
            for (int row = 0; row < rows; ++row) {
                uint8_t* target = &thick.coverage[(y + row) * thick.width + x];
                for (int column = 0; column < columns; ++column)
                    target[column] = std::clamp<int>(stamp[row * columns + column] + ink, target[column], 255);
            }
        }
    }
    return thick;
}

void GlyphImage::FillHoles() {
    std::vector<uint8_t> filled(coverage.size(), 255);
    std::vector<std::pair<int, int>> outside;
    for (int x = 0; x < width; ++x) outside.insert(outside.end(), {{x, 0}, {x, height - 1}});
    for (int y = 0; y < height; ++y) outside.insert(outside.end(), {{0, y}, {width - 1, y}});
    while (!outside.empty()) {
        const auto [x, y] = outside.back();
        outside.pop_back();
        if (x < 0 || x >= width || y < 0 || y >= height || filled[y * width + x] == coverage[y * width + x]) continue;
        filled[y * width + x] = coverage[y * width + x];
        outside.insert(outside.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    coverage = std::move(filled);
}

Font& Font::Get(FontWeight weight) {
    std::optional<Font>& font = PerGame<Fonts>().weights[static_cast<int>(weight)];
    if (!font) font.emplace(weight);
    return *font;
}

Font::Font(FontWeight weight) {
    Check(TTF_Init() == 0, "cannot start the font library");
    _measuring = Open(weight);
    _drawing = Open(weight);
}

Font::~Font() {
    TTF_CloseFont(_measuring);
    TTF_CloseFont(_drawing);
    TTF_Quit();
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) entry->second = SpanOf({&character, 1});
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) entry->second = SpanOf(std::u32string{left, right}) - Advance(left) - Advance(right);
    return entry->second;
}

// The font keeps its kerning where only the shaper finds it, so whole strings are measured. The bars around them keep
// overhanging ink out of the result.
float Font::SpanOf(std::u32string_view characters) {
    std::string text = "|";
    for (const char32_t character : characters) AppendCharacter(text, character);
    text += '|';
    int with = 0;
    int without = 0;
    TTF_SizeUTF8(_measuring, text.c_str(), &with, nullptr);
    TTF_SizeUTF8(_measuring, "||", &without, nullptr);
    return static_cast<float>(with - without) / UnitsPerEm;
}

GlyphImage Font::Rasterize(char32_t character, int pixelsPerEm) {
    TTF_SetFontSize(_drawing, pixelsPerEm);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface starts at the pen, or further left when the ink does.
    int bearing = 0;
    TTF_GlyphMetrics32(_drawing, character, &bearing, nullptr, nullptr, nullptr, nullptr);
    const SDL_Rect ink = InkOf(*surface);
    GlyphImage image{ink.w, ink.h};
    image.offset.x = static_cast<float>(ink.x + std::min(bearing, 0));
    image.offset.y = static_cast<float>(TTF_FontAscent(_drawing) - ink.y - ink.h);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) image.coverage.push_back(AlphaAt(*surface, ink.x + x, ink.y + y));
    return image;
}

}  // namespace Engine
