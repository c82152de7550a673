/*
 * Tells which parts of a target need drawing again, and trims a draw list to them. `Find` has
 * `Sum` hash the new list into `_summed`, one number for each tile, compares that with `_tiles`
 * from the call before, groups the differing tiles into blocks and turns these into pixel
 * rectangles. It then swaps the two vectors, so a call makes its list the baseline for the next
 * one, whether or not the caller draws it. `CutTo` keeps no state: it clips the triangles of a
 * list against such rectangles.
 */
#include "engine/render/changed_areas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/portable.h"

namespace Engine {

namespace {

// The rotation makes the order count, so that two triangles swapping places give another sum,
// barring a collision. For a given sum, different values give different results, since the
// exclusive or and the multiplication by an odd number can both be undone in 64 bits.
std::uint64_t Mix(std::uint64_t sum, std::uint64_t value) { return (std::rotl(sum, 23) ^ value) * 0x9e3779b97f4a7c15; }

std::uint64_t SumOf(const DrawList::Corner* corners, int pageId) {
    std::uint32_t words[sizeof(DrawList::Corner) * 3 / 4];
    static_assert(sizeof(DrawList::Corner) % 4 == 0);
    // Copied, because reading the corners through a pointer to another type would break the
    // aliasing rules. Bits are compared, not values, so the smallest change in a corner counts.
    std::memcpy(words, corners, sizeof(words));
    // Starting from the page makes the same corners on another page count as a change.
    std::uint64_t sum = static_cast<std::uint64_t>(pageId);
    for (const std::uint32_t word : words) sum = Mix(sum, word);
    return sum;
}

/// A block of tiles: columns from `left` to `right` and rows from `top` to `bottom`, the ends included.
struct Block {
    int left, top, right, bottom;

    // Both ends belong to the block, hence the ones: columns 2 to 4 of row 1 alone make 3 * 1 = 3
    // tiles.
    int Count() const { return (right - left + 1) * (bottom - top + 1); }
    Block With(const Block& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// What joining two neighbouring blocks costs: the tiles that the pair's bounds add.
int JoiningCost(const Block& a, const Block& b) { return a.With(b).Count() - a.Count() - b.Count(); }

// Makes the corner at the share `t` of the way from `a` to `b`. Texture coordinates and colour
// move along with the position, so that the picture does not shift where a triangle is cut.
DrawList::Corner Between(const DrawList::Corner& a, const DrawList::Corner& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {Lerp(a.position, b.position, t),
            Lerp(a.uv, b.uv, t),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

/// Cuts a convex polygon down to where it lies within `area`.
void ClipTo(std::vector<DrawList::Corner>& polygon, const PixelArea& area, std::vector<DrawList::Corner>& scratch) {
    // Both lower bounds come first, then both upper ones, so that `side % 2` gives the axis and
    // `side < 2` the direction that counts as inside.
    const float bounds[4] = {static_cast<float>(area.x), static_cast<float>(area.y),
                             static_cast<float>(area.x + area.width), static_cast<float>(area.y + area.height)};
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const int axis = side % 2;
        const auto depth = [&](const DrawList::Corner& corner) {
            return side < 2 ? corner.position[axis] - bounds[side] : bounds[side] - corner.position[axis];
        };
        scratch.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const DrawList::Corner& a = polygon[i];
            const DrawList::Corner& b = polygon[(i + 1) % polygon.size()];
            if (depth(a) >= 0) scratch.push_back(a);
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // One end is inside and the other is not, so the divisor cannot be zero. Depths of 3
            // and -1 put the new corner at 3 / (3 + 1) = 0.75 of the way.
            scratch.push_back(Between(a, b, depth(a) / (depth(a) - depth(b))));
        }
        polygon.swap(scratch);
    }
}

}  // namespace

// `cut` must not be `list` itself, because it is emptied before the batches are read. Passing the
// same `cut` again lets its vectors keep their memory.
void CutTo(const DrawList& list, const std::vector<PixelArea>& areas, DrawList& cut) {
    cut.background = list.background;
    cut.corners.clear();
    cut.batches.clear();
    std::vector<DrawList::Corner> polygon, scratch;
    for (const DrawList::Batch& batch : list.batches) {
        cut.batches.push_back({batch.page, static_cast<int>(cut.corners.size())});
        for (int i = batch.firstCorner; i + 3 <= batch.firstCorner + batch.cornerCount; i += 3) {
            const DrawList::Corner* corners = &list.corners[i];
            const auto [lowX, highX] =
                std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
            const auto [lowY, highY] =
                std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y});
            // A triangle is added once for each area it reaches. Where areas overlapped, a
            // translucent one would be blended twice.
            for (const PixelArea& area : areas) {
                if (highX <= area.x || lowX >= area.x + area.width || highY <= area.y || lowY >= area.y + area.height) {
                    continue;
                }
                const auto inside = [&](const DrawList::Corner& corner) {
                    return corner.position.x >= area.x && corner.position.x <= area.x + area.width &&
                           corner.position.y >= area.y && corner.position.y <= area.y + area.height;
                };
                if (std::all_of(corners, corners + 3, inside)) {
                    cut.corners.insert(cut.corners.end(), corners, corners + 3);
                    continue;
                }
                polygon.assign(corners, corners + 3);
                ClipTo(polygon, area, scratch);
                // The clipped polygon is still convex, so a fan from its first corner fills it: 5
                // corners give 3 triangles, and fewer than 3 give none.
                for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
                    cut.corners.insert(cut.corners.end(), {polygon[0], polygon[corner - 1], polygon[corner]});
                }
            }
        }
        cut.batches.back().cornerCount = static_cast<int>(cut.corners.size()) - cut.batches.back().firstCorner;
        if (cut.batches.back().cornerCount == 0) cut.batches.pop_back();
    }
}

void ChangedAreas::Sum(const DrawList& list) {
    const std::uint64_t background = BitCast<std::uint32_t>(list.background);
    // The background goes into each tile first, so a new background colour marks the whole target
    // as changed.
    _summed.assign(_tiles.size(), Mix(0, background));
    for (const DrawList::Batch& batch : list.batches) {
        const int pageId = batch.page ? batch.page->id : -1;
        for (int i = batch.firstCorner; i + 3 <= batch.firstCorner + batch.cornerCount; i += 3) {
            const DrawList::Corner* corners = &list.corners[i];
            Vec2 low = corners[0].position, high = low;
            for (int corner = 1; corner < 3; ++corner) {
                low = {std::min(low.x, corners[corner].position.x), std::min(low.y, corners[corner].position.y)};
                high = {std::max(high.x, corners[corner].position.x), std::max(high.y, corners[corner].position.y)};
            }
            const auto tile = [](float at, int count) {
                return std::clamp(static_cast<int>(std::floor(at / TileSize)), 0, count - 1);
            };
            // Skipped here because the clamp in `tile` would otherwise count a triangle far
            // outside in the tiles along the edge.
            if (high.x < 0 || high.y < 0 || low.x > _columns * TileSize || low.y > _rows * TileSize) continue;
            const std::uint64_t sum = SumOf(corners, pageId);
            // Goes by the triangle's bounding box, which may take in tiles that the triangle
            // itself misses; that only costs extra drawing. An x range of 20 to 70 covers columns
            // 0 to 2.
            for (int row = tile(low.y, _rows); row <= tile(high.y, _rows); ++row) {
                for (int column = tile(low.x, _columns); column <= tile(high.x, _columns); ++column) {
                    std::uint64_t& summed = _summed[static_cast<std::size_t>(row) * _columns + column];
                    summed = Mix(summed, sum);
                }
            }
        }
    }
}

std::vector<PixelArea> ChangedAreas::Find(const DrawList& list, int width, int height, int mostAreas) {
    // Rounded up, so that a partly filled tile at the edge counts: a width of 100 gives 4 columns.
    const int columns = (width + TileSize - 1) / TileSize;
    const int rows = (height + TileSize - 1) / TileSize;
    // Must be worked out before the fields below are overwritten. `_tiles` is empty before the
    // first call and after `Forget`.
    const bool isNew = columns != _columns || rows != _rows || _tiles.empty();
    _columns = columns;
    _rows = rows;
    _tiles.resize(static_cast<std::size_t>(columns) * rows);
    Sum(list);

    const auto changed = [&](int column, int row) {
        const std::size_t at = static_cast<std::size_t>(row) * columns + column;
        return isNew || _tiles[at] != _summed[at];
    };

    // Each run of changed tiles in a row, and runs that match the one above taken together: few blocks for a few
    // things moving, and none of them overlap.
    std::vector<Block> blocks;
    for (int row = 0; row < rows; ++row) {
        const std::size_t rowFrom = blocks.size();
        for (int column = 0; column < columns; ++column) {
            if (!changed(column, row)) continue;
            Block run{column, row, column, row};
            while (run.right + 1 < columns && changed(run.right + 1, row)) ++run.right;
            column = run.right;
            // Looks only at blocks begun in earlier rows. Left and right must both match, or the
            // grown block would take in unchanged tiles or overlap another.
            const auto above = std::find_if(
                blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(rowFrom), [&](const Block& block) {
                    return block.bottom == row - 1 && block.left == run.left && block.right == run.right;
                });
            if (above != blocks.begin() + static_cast<std::ptrdiff_t>(rowFrom)) {
                above->bottom = row;
            } else {
                blocks.push_back(run);
            }
        }
    }

    if (static_cast<int>(blocks.size()) > std::max(mostAreas, 1)) {
        // Too many: a block for each run of rows that have changed tiles, as wide as the changes in all of them.
        blocks.clear();
        for (int row = 0; row < rows; ++row) {
            // An impossible range, so that `right < 0` afterwards means that the row has no
            // changes.
            int left = columns, right = -1;
            for (int column = 0; column < columns; ++column) {
                if (!changed(column, row)) continue;
                left = std::min(left, column);
                right = column;
            }
            if (right < 0) continue;
            const Block block{left, row, right, row};
            if (!blocks.empty() && blocks.back().bottom == row - 1) {
                blocks.back() = blocks.back().With(block);
            } else {
                blocks.push_back(block);
            }
        }
        // Neighbours join while there are too many blocks, or while joining wastes next to nothing.
        while (blocks.size() > 1) {
            // The blocks run from top to bottom and share no rows, so joining two neighbours
            // cannot reach into a third, and the results stay free of overlap.
            std::size_t cheapest = 0;
            for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
                if (JoiningCost(blocks[i], blocks[i + 1]) < JoiningCost(blocks[cheapest], blocks[cheapest + 1])) {
                    cheapest = i;
                }
            }
            const bool tooMany = static_cast<int>(blocks.size()) > std::max(mostAreas, 1);
            // Two single tiles with one row between them cost 3 - 1 - 1 = 1 and are joined; two
            // runs of 4 tiles placed the same way cost 12 - 4 - 4 = 4 and stay apart.
            if (!tooMany && JoiningCost(blocks[cheapest], blocks[cheapest + 1]) >= TilesWorthARectangle) break;
            blocks[cheapest] = blocks[cheapest].With(blocks[cheapest + 1]);
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
        }
    }
    // Has to wait until here, as `changed` reads both vectors.
    _tiles.swap(_summed);

    std::vector<PixelArea> areas;
    for (const Block& block : blocks) {
        const int x = block.left * TileSize, y = block.top * TileSize;
        // The last tile may stick out of the target: at a width of 100, column 3 starts at 96 and
        // is cut to 4 pixels.
        areas.push_back({x, y, std::min((block.right + 1) * TileSize, width) - x,
                         std::min((block.bottom + 1) * TileSize, height) - y});
    }
    return areas;
}

}  // namespace Engine
