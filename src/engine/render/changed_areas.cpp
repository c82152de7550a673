#include "engine/render/changed_areas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {

namespace {

std::uint64_t Mix(std::uint64_t sum, std::uint64_t value) { return (std::rotl(sum, 23) ^ value) * 0x9e3779b97f4a7c15; }

std::uint64_t SumOf(const DrawList::Corner* corners, int pageId) {
    std::uint32_t words[sizeof(DrawList::Corner) * 3 / 4];
    static_assert(sizeof(DrawList::Corner) % 4 == 0);
    std::memcpy(words, corners, sizeof(words));
    std::uint64_t sum = static_cast<std::uint64_t>(pageId);
    for (const std::uint32_t word : words) sum = Mix(sum, word);
    return sum;
}

/// A block of tiles: columns from `left` to `right` and rows from `top` to `bottom`, the ends included.
struct Block {
    int left, top, right, bottom;

    int Count() const { return (right - left + 1) * (bottom - top + 1); }
    Block With(const Block& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// What joining two neighbouring blocks costs: the tiles that the pair's bounds add.
int JoiningCost(const Block& a, const Block& b) { return a.With(b).Count() - a.Count() - b.Count(); }

}  // namespace

void ChangedAreas::Sum(const DrawList& list) {
    const std::uint64_t background = std::bit_cast<std::uint32_t>(list.background);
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
            if (high.x < 0 || high.y < 0 || low.x > _columns * TileSize || low.y > _rows * TileSize) continue;
            const std::uint64_t sum = SumOf(corners, pageId);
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
    const int columns = (width + TileSize - 1) / TileSize;
    const int rows = (height + TileSize - 1) / TileSize;
    const bool isNew = columns != _columns || rows != _rows || _tiles.empty();
    _columns = columns;
    _rows = rows;
    _tiles.resize(static_cast<std::size_t>(columns) * rows);
    Sum(list);

    std::vector<Block> blocks;
    if (isNew) {
        blocks.push_back({0, 0, columns - 1, rows - 1});
    } else {
        // A block for each run of rows that have changed tiles, as wide as the changes in all of them.
        for (int row = 0; row < rows; ++row) {
            int left = columns, right = -1;
            for (int column = 0; column < columns; ++column) {
                const std::size_t at = static_cast<std::size_t>(row) * columns + column;
                if (_tiles[at] == _summed[at]) continue;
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
    }
    _tiles.swap(_summed);

    // Neighbours join while there are too many blocks, or while joining wastes less than another draw would.
    while (blocks.size() > 1) {
        std::size_t cheapest = 0;
        for (std::size_t i = 1; i + 1 < blocks.size(); ++i) {
            if (JoiningCost(blocks[i], blocks[i + 1]) < JoiningCost(blocks[cheapest], blocks[cheapest + 1])) {
                cheapest = i;
            }
        }
        const bool tooMany = static_cast<int>(blocks.size()) > std::max(mostAreas, 1);
        if (!tooMany && JoiningCost(blocks[cheapest], blocks[cheapest + 1]) >= TilesWorthAPass) break;
        blocks[cheapest] = blocks[cheapest].With(blocks[cheapest + 1]);
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }

    std::vector<PixelArea> areas;
    for (const Block& block : blocks) {
        const int x = block.left * TileSize, y = block.top * TileSize;
        areas.push_back({x, y, std::min((block.right + 1) * TileSize, width) - x,
                         std::min((block.bottom + 1) * TileSize, height) - y});
    }
    return areas;
}

}  // namespace Engine
