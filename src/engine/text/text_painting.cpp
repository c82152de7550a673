#include "engine/text/text_painting.h"

#include "engine/core/portable.h"
#include "engine/render/painter.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace Engine {

namespace {

/// Glyphs fall between pixels. Below this size that would blur them, so they are rasterised twice as finely.
constexpr float SmallPixelsPerEm = 40;
constexpr int MostPixelsPerEm = 400;

/// From this many hundredths of an em on, an outline would leave only a pinhole in an "O".
constexpr int HeavyOutline = 10;

/// Which image of a character is wanted. Outline and shadow are in hundredths of an em, and 0 for the face.
struct GlyphVariant {
    char32_t character;
    uint16_t pixelsPerEm;
    uint8_t outline;
    uint8_t shadow;
};

const Patch& AddGlyph(Atlas& atlas, const PatchKey& key, Font& font, GlyphVariant variant) {
    const float em = variant.pixelsPerEm;
    GlyphImage image = font.Rasterize(variant.character, variant.pixelsPerEm);
    if (variant.outline > 0 || variant.shadow > 0)
        image = image.Thickened(variant.outline * em / 100, variant.shadow * em / 100);
    if (variant.outline >= HeavyOutline) image.FillHoles();

    Bitmap rimmed(image.width + 2, image.height + 2);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            rimmed.At(x + 1, y + 1) = Pixel::Coverage(image.coverage[y * image.width + x]);
    const Vec2 corner = image.offset - Vec2{1, 1};
    const Vec2 size{static_cast<float>(rimmed.width), static_cast<float>(rimmed.height)};
    return atlas.Add(key, rimmed, {corner / em, (corner + size) / em});
}

void PaintGlyph(Painter& painter, Font& font, const TextLayout::Placed& placed, const TextInk& ink, Vec2 origin) {
    float pixels = painter.RasterScale() * placed.size;
    if (pixels < SmallPixelsPerEm) pixels *= 2;
    const GlyphVariant variant{
        placed.symbol->character, static_cast<uint16_t>(std::clamp(RoundToInt(pixels), 4, MostPixelsPerEm)),
        static_cast<uint8_t>(RoundToInt(ink.outline * 100)), static_cast<uint8_t>(RoundToInt(ink.shadow * 100))};
    const PatchKey key{&font, BitCast<uint64_t>(variant)};
    const Patch* known = painter.Images().Find(key);
    const Patch& patch = known ? *known : AddGlyph(painter.Images(), key, font, variant);
    const Vec2 pen = origin + placed.pen;
    painter.DrawPatch(patch, {pen + patch.box.min * placed.size, pen + patch.box.max * placed.size}, ink.color);
}

/// Fits the picture into a square as high as the line, centred on the capitals.
void PaintSprite(Painter& painter, Sprite sprite, const TextLayout::Placed& placed, Vec2 origin) {
    if (!sprite) return;
    const Vec2 middle{TextLayout::SpriteSide / 2, (Font::Ascent - Font::Descent) / 2};
    const Vec2 center = origin + placed.pen + middle * placed.size;
    const Vec2 half = sprite.Size() * (middle.x * placed.size / std::max(sprite.Size().x, sprite.Size().y));
    painter.Draw(sprite, {center - half, center + half});
}

}  // namespace

void PaintText(Painter& painter, const RichText& text, const TextLayout& layout, FontWeight weight, const TextInk& ink,
               Vec2 origin) {
    Font& font = Font::Get(weight);
    const Painter::Scope scope(painter);
    painter.Tint(Color().WithAlpha(ink.color.a));

    // Every outline goes first, or it would cover the character before it.
    if (ink.outline > 0 || ink.shadow > 0) {
        const TextInk under{.color = ink.outlineColor, .outline = ink.outline, .shadow = ink.shadow};
        for (const TextLayout::Placed& placed : layout.placed)
            if (placed.symbol->sprite < 0) PaintGlyph(painter, font, placed, under, origin);
    }
    for (const TextLayout::Placed& placed : layout.placed) {
        if (placed.symbol->sprite >= 0)
            PaintSprite(painter, Sprite::Find(text.sprites[placed.symbol->sprite]), placed, origin);
        else
            PaintGlyph(painter, font, placed, {placed.symbol->color.value_or(ink.color.WithAlpha(1))}, origin);
    }
}

}  // namespace Engine
