#include "engine/render/atlas.h"

#include <algorithm>
#include <optional>

#include "engine/core/collections.h"
#include "engine/core/portable.h"

namespace Engine {

namespace {

/// The repeated pixels around each image.
constexpr int Padding = 1;

/// The white spot takes the first pixels of a page's first row.
constexpr int WhiteSize = 2;

/// Big enough for the sprites and glyphs of every screen, warmed up ahead, so that a frame rarely changes page: each
/// change is a draw call.
constexpr int SharedPageSize = 4096;

/// A bigger image would crowd out many small ones, and gets a page to itself, which can be dropped alone.
constexpr int LargestSharedImage = 512 * 256;

/// The budget counts in blocks of this many pixels.
constexpr std::size_t BudgetBlock = std::size_t{2048} * 2048;

/// Shelf heights are rounded up to this, so that images of nearly one height share them.
constexpr int ShelfStep = 8;

std::optional<PixelArea> ReserveOn(AtlasPage& page, int width, int height) {
    PixelArea* best = nullptr;
    for (PixelArea& shelf : page.shelves) {
        const bool fits = shelf.height >= height && shelf.width + width <= page.bitmap.width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = page.shelves.back().y + page.shelves.back().height;
    const int roomBelow = page.bitmap.height - top;
    const bool wasteful = !best || best->height > height * 3 / 2 + ShelfStep;
    if (wasteful && height <= roomBelow && width <= page.bitmap.width) {
        const int rounded = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
        best = &page.shelves.emplace_back(PixelArea{0, top, 0, std::min(rounded, roomBelow)});
    }
    if (!best) return std::nullopt;

    best->width += width;
    return PixelArea{best->width - width, best->y, width, height};
}

void CopyPadded(const Bitmap& image, Bitmap& page, const PixelArea& area) {
    for (int y = 0; y < area.height; ++y) {
        const Pixel* from = &image.At(0, std::clamp(y - Padding, 0, image.height - 1));
        Pixel* to = std::fill_n(&page.At(area.x, area.y + y), Padding, from[0]);
        to = std::copy_n(from, image.width, to);
        std::fill_n(to, Padding, from[image.width - 1]);
    }
}

Vec2 ToUv(const AtlasPage& page, int x, int y) {
    return {static_cast<float>(x) / page.bitmap.width, static_cast<float>(y) / page.bitmap.height};
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const PatchKey& key) const {
    return BitCast<std::uintptr_t>(key.maker) * 31 + key.variant * 0x9e3779b97f4a7c15;
}

void Atlas::BeginFrame(float scale) {
    if (scale != _scale) {
        _scale = scale;
        _patches.clear();
        _pages.clear();
    }
    while (PixelCount() > Budget()) DropStalestPage();
    ++_frame;
}

const Patch* Atlas::Find(const PatchKey& key) {
    const auto found = _patches.find(key);
    if (found == _patches.end()) return nullptr;
    if (found->second.page) found->second.page->lastUse = _frame;
    return &found->second;
}

const Patch& Atlas::Add(const PatchKey& key, const Bitmap& image, const Rect& box) {
    ++_addedCount;
    if (image.pixels.empty()) return _patches[key] = {.box = box};

    const auto [page, area] = Reserve(image.width + 2 * Padding, image.height + 2 * Padding);
    CopyPadded(image, page->bitmap, area);
    page->changed.push_back(area);
    page->lastUse = _frame;

    const Vec2 topLeft = ToUv(*page, area.x + Padding, area.y + Padding);
    const bool isOpaque =
        std::all_of(image.pixels.begin(), image.pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
    return _patches[key] = {page, {topLeft, topLeft + ToUv(*page, image.width, image.height)}, box, isOpaque};
}

AtlasPage& Atlas::AnyPage() { return _pages.empty() ? AddPage(SharedPageSize, SharedPageSize) : *_pages.front(); }

std::size_t Atlas::PixelCount() const {
    std::size_t count = 0;
    for (const auto& page : _pages) count += page->bitmap.pixels.size();
    return count;
}

std::size_t Atlas::Budget() const {
    // A shared page, and the images with pages of their own, which grow with the square of the scale. At half scale
    // those of every screen and of their animations came to 16 million pixels; dropping one of them has the next
    // screen that shows it rasterise it again as it opens.
    const float sharedBlocks = static_cast<float>(SharedPageSize * SharedPageSize) / BudgetBlock;
    const float blocks = sharedBlocks + std::max(5.0f, 8 * _scale * _scale);
    return static_cast<std::size_t>(blocks) * BudgetBlock;
}

AtlasPage& Atlas::AddPage(int width, int height) {
    AtlasPage& page = *_pages.emplace_back(std::make_unique<AtlasPage>());
    page.id = _nextPageId++;
    page.bitmap = Bitmap(width, height);
    page.lastUse = _frame;

    const PixelArea spot{0, 0, WhiteSize, WhiteSize};
    for (int y = 0; y < WhiteSize; ++y) std::fill_n(&page.bitmap.At(0, y), WhiteSize, Pixel::Coverage(255));
    page.white = ToUv(page, WhiteSize / 2, WhiteSize / 2);
    page.shelves.push_back(spot);
    page.changed.push_back(spot);
    return page;
}

std::pair<AtlasPage*, PixelArea> Atlas::Reserve(int width, int height) {
    const bool shares = width * height <= LargestSharedImage && std::max(width, height) < SharedPageSize - WhiteSize;
    if (shares) {
        // The newest page first, so that what appears together is drawn from one page.
        for (auto page = _pages.rbegin(); page != _pages.rend(); ++page) {
            if (const auto area = ReserveOn(**page, width, height)) return {page->get(), *area};
        }
    }
    AtlasPage& page = shares ? AddPage(SharedPageSize, SharedPageSize) : AddPage(width, height + WhiteSize);
    return {&page, ReserveOn(page, width, height).value()};
}

void Atlas::DropStalestPage() {
    const auto stalest =
        std::min_element(_pages.begin(), _pages.end(), ByKey([](const auto& page) { return page->lastUse; }));
    std::erase_if(_patches, [&](const auto& entry) { return entry.second.page == stalest->get(); });
    _pages.erase(stalest);
}

}  // namespace Engine
