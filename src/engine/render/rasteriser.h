#pragma once

namespace Engine {

struct Bitmap;
struct DrawList;
struct PixelArea;

/// Draws a frame into the `canvas` area of `target` without a graphics card, by a graphics card's rules: pixels are
/// sampled at their centres, textures are filtered bilinearly, and triangles that share an edge neither overlap nor
/// leave a gap.
void Rasterise(const DrawList& list, Bitmap& target, const PixelArea& canvas);

}  // namespace Engine
