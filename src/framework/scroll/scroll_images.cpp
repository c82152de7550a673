/*
 * Scrolls image patterns by working the tile offset out from the clock on every update rather than
 * adding to it, so images of equal speed stay in step, and a speed changed midway makes the
 * pattern jump.
 */
#include "framework/scroll/scroll_images.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"

namespace Korvane {

namespace {

Vec2 OffsetNow(float speed) { return {static_cast<float>(Time::Now() * speed), 0}; }

}  // namespace

void ScrollRawImage::Describe(Fields& f) {
    f("scrollSpeed", _scrollSpeed);
    f("rawImage", _rawImage, Optional);
}

void ScrollRawImage::OnStart() {
    if (!_rawImage) Log::Error("RawImage component is not assigned.");
}

void ScrollRawImage::OnUpdate() {
    currentOffset = OffsetNow(_scrollSpeed);
    if (_rawImage) _rawImage->tileOffset.x = currentOffset.x;
}

void ScrollTiledImage::Describe(Fields& f) {
    f("scrollSpeed", scrollSpeed);
    f("image", image);
}

// Sets both axes, so y goes back to 0.
void ScrollTiledImage::OnUpdate() { image->tileOffset = OffsetNow(scrollSpeed); }

}  // namespace Korvane
