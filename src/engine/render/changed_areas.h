#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace Engine {

/// Finds where a frame would look different from the last one, so that a window need draw only that part again.
///
/// It cuts the target into square tiles and sums up, for each, the triangles that touch it in their order. A tile whose
/// sum changed is drawn again whole; the changed tiles are handed out as a few rectangles that cover them.
/// Cuts `list` down to the parts of its triangles within `areas`, which must not overlap, keeping its batches and their
/// order, so that drawing the result changes no pixel outside them.
void CutTo(const DrawList& list, const std::vector<PixelArea>& areas, DrawList& cut);

class ChangedAreas {
public:
    static constexpr int TileSize = 32;

    /// Two rectangles are joined when that draws fewer than this many tiles for nothing.
    static constexpr int TilesWorthARectangle = 2;

    /// Where `list`, drawn on a target of `width` by `height` pixels, differs from the last list given, in at most
    /// `mostAreas` rectangles that do not overlap. After `Forget`, or when the size changed, it is all of the target.
    std::vector<PixelArea> Find(const DrawList& list, int width, int height, int mostAreas);

    /// Has the next frame count as changed everywhere: what was drawn before is lost.
    void Forget() { _tiles.clear(); }

private:
    void Sum(const DrawList& list);

    int _columns = 0;
    int _rows = 0;
    std::vector<std::uint64_t> _tiles;
    std::vector<std::uint64_t> _summed;
};

}  // namespace Engine
