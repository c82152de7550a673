#pragma once

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace Engine {

/// One of the ways in which a sprite is rasterised.
struct SpriteImage {
    /// Its place in the atlas, rasterising it if need be. Empty margins are cut off: the patch's box is the part that
    /// is left, in fractions of the sprite's frame.
    const Patch& In(Atlas& atlas) const;

    PatchKey Key() const;

    /// The image and its box, rasterised but not yet in an atlas. It touches nothing shared, so several can be made
    /// at once on other threads.
    struct Made {
        Bitmap image;
        Rect box;
    };
    Made Make() const;

    Sprite sprite;

    /// Pixels to a drawing unit.
    float scale = 1;

    /// Whether it keeps a transparent pixel around it even where that lies outside the frame.
    bool hasRim = false;

    bool isSilhouette = false;
};

}  // namespace Engine
