/*
 * Rasterises a sprite at one scale, trims its empty margins and files the result in an atlas. In()
 * looks the key up first and calls Make() only for an image the atlas lacks. Make() crops to the
 * used area and records where that lies in the sprite's frame.
 */
#include "engine/render/sprite_image.h"

#include "engine/core/portable.h"
#include "engine/render/drawing.h"

namespace Engine {

namespace {

/// The part of `image` that has anything in it, and one pixel around that, reaching at most `overhang` past its edges.
PixelArea UsedArea(const Bitmap& image, int overhang) {
    // These starting values make a wholly transparent image end with `right` below `left`, and so
    // with an empty area.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        int first = 0, last = image.width - 1;
        while (first <= last && image.At(first, y).a == 0) ++first;
        if (first > last) continue;
        while (image.At(last, y).a == 0) --last;
        // With ink from column 0 to 9 of a 10 pixel image, an overhang of 1 gives -1 to 11, the
        // right end being exclusive; an overhang of 0 gives 0 to 10.
        left = std::min(left, std::max(first - 1, -overhang));
        right = std::max(right, std::min(last + 2, image.width + overhang));
        top = std::min(top, std::max(y - 1, -overhang));
        bottom = std::min(y + 2, image.height + overhang);
    }
    return right > left ? PixelArea{left, top, right - left, bottom - top} : PixelArea{};
}

Bitmap Crop(const Bitmap& image, const PixelArea& area) {
    Bitmap cropped(area.width, area.height);
    // The area may reach past the image; only the part they share is copied.
    const int left = std::max(area.x, 0);
    const int count = std::min(area.x + area.width, image.width) - left;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, image.height); ++y) {
        std::copy_n(&image.At(left, y), count, &cropped.At(left - area.x, y - area.y));
    }
    return cropped;
}

}  // namespace

PatchKey SpriteImage::Key() const {
    const std::uint64_t scaleBits = BitCast<std::uint32_t>(scale);
    // Times 4 frees the two lowest bits for the flags, and the 64 bit type keeps the scale's top
    // bits from being lost.
    return {&sprite.Source(), scaleBits * 4 + (hasRim ? 2 : 0) + (isSilhouette ? 1 : 0)};
}

SpriteImage::Made SpriteImage::Make() const {
    const Vec2 size = sprite.Size() * scale;
    // A tiny scale could round to 0, but at least one pixel is rasterised each way.
    const Bitmap whole = sprite.Source().Rasterise(std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1));
    const PixelArea used = UsedArea(whole, hasRim ? 1 : 0);
    Made made{Crop(whole, used)};
    if (isSilhouette) {
        for (Pixel& pixel : made.image.pixels) pixel = Pixel::Coverage(pixel.a);
    }

    // Bitmap rows run down while frame fractions run up, so row 0 becomes 1. A rim can lead
    // outside 0 to 1: column -1 of 10 is -0.1.
    const auto fraction = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / whole.width, 1 - static_cast<float>(y) / whole.height};
    };
    made.box = {fraction(used.x, used.y + used.height), fraction(used.x + used.width, used.y)};
    return made;
}

const Patch& SpriteImage::In(Atlas& atlas) const {
    const PatchKey key = Key();
    if (const Patch* patch = atlas.Find(key)) return *patch;
    const Made made = Make();
    return atlas.Add(key, made.image, made.box);
}

}  // namespace Engine
