#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

/// An upright block of a bitmap's pixels, from its top left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One texture's worth of images.
struct AtlasPage {
    /// Never used again by another page of the same atlas.
    int id = 0;
    Bitmap bitmap;

    /// What was written since a window last copied the page.
    std::vector<PixelArea> changed;

    /// A white spot, so that plain shapes do not break a batch.
    Vec2 white;

    /// The rows in which images are packed; `width` is how much of a row is taken.
    std::vector<PixelArea> shelves;
    std::uint64_t lastUse = 0;
};

/// An image's place in an atlas. It is good for the frame in which it was asked for.
struct Patch {
    /// None for an image with nothing in it.
    AtlasPage* page = nullptr;

    /// In texture coordinates: `min` is the image's top left corner.
    Rect uv;

    /// Whatever the image's maker wants to remember about where it goes, such as a glyph's box about the pen.
    Rect box;

    /// No pixel of the image lets what is behind it show through.
    bool isOpaque = false;
};

/// Names an image: who makes it (a drawing, a font) and which of the maker's images it is.
struct PatchKey {
    const void* maker = nullptr;
    std::uint64_t variant = 0;

    bool operator==(const PatchKey&) const = default;
};

/// The rasterised sprites and glyphs of one target, packed into a few textures.
///
/// It is a cache: between frames it drops the pages used longest ago to stay within its budget.
class Atlas {
public:
    /// Starts a frame for a target of this many pixels to a canvas pixel. A change of scale empties the atlas.
    void BeginFrame(float scale);

    const Patch* Find(const PatchKey& key);

    /// Copies `image` in and repeats its outermost pixels around it, so that its neighbours never bleed into it. An
    /// image that should have soft edges brings its own transparent rim.
    const Patch& Add(const PatchKey& key, const Bitmap& image, const Rect& box = {});

    /// A page for plain shapes.
    AtlasPage& AnyPage();

    std::span<const std::unique_ptr<AtlasPage>> Pages() const { return _pages; }
    std::size_t PixelCount() const;

    /// The most pixels that are kept from one frame to the next.
    std::size_t Budget() const;

    /// How many images have been added so far.
    int AddedCount() const { return _addedCount; }

private:
    struct KeyHash {
        std::size_t operator()(const PatchKey& key) const;
    };

    AtlasPage& AddPage(int width, int height);
    std::pair<AtlasPage*, PixelArea> Reserve(int width, int height);
    void DropStalestPage();

    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::unordered_map<PatchKey, Patch, KeyHash> _patches;
    std::uint64_t _frame = 0;
    float _scale = 0;
    int _nextPageId = 0;
    int _addedCount = 0;
};

}  // namespace Engine
