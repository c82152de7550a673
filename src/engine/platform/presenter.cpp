/*
 * Paints the scene into a draw list, brings the atlas textures up to date and sends the result to
 * the window. `Present` keeps to that order, because `DrawBatches` looks up the textures that
 * `CopyPages` made. An accelerated renderer redraws the changed areas in a kept frame texture and
 * copies that to the window; otherwise the whole frame is rasterised in memory. Both paths draw
 * from `_shown`, so it is set before either starts.
 */
#include "engine/platform/presenter.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"

namespace Engine {

namespace {

// Gives source + destination * (1 - source alpha), for colours already multiplied by their alpha:
// 0.5 at alpha 0.5 over 0.2 makes 0.5 + 0.2 * 0.5 = 0.6.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Each part costs only the cutting of the triangles that reach it.
constexpr int MostParts = 32;

// The pitch is a whole row of the bitmap, not of the area: in a bitmap 256 pixels wide, an area of
// 10 still steps 1024 bytes from row to row.
void Copy(const Bitmap& bitmap, const PixelArea& area, SDL_Texture* texture) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(texture, &rect, &bitmap.At(area.x, area.y), bitmap.width * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

// SDL's software renderer refuses a composed blend mode, so the return value picks the path that
// `Present` takes.
Presenter::Presenter(SDL_Renderer* renderer)
    : _renderer(renderer), _isAccelerated(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlending()) == 0) {}

bool Presenter::Present() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    if (width <= 0 || height <= 0) return false;

    const PixelArea canvas = Letterbox(width, height);
    _painter.Begin(canvas.width, canvas.height);
    _painter.SetGathering(true);
    DrawScene(_painter);
    _painter.SetGathering(false);

    // What the frame shows for the first time is rasterised all at once, on several threads, and then painted.
    if (_painter.RasteriseGathered()) {
        _painter.Begin(canvas.width, canvas.height);
        DrawScene(_painter);
    }
    const bool hasNewImages = CopyPages();
    if (!_isAccelerated) {
        if (!hasNewImages && _painter.Result() == _shown) return false;
        _shown = _painter.Result();
        DrawWithoutGraphicsCard(width, height, canvas);
        SDL_RenderPresent(_renderer);
        return true;
    }

    const std::vector<PixelArea> areas = _changes.Find(_painter.Result(), canvas.width, canvas.height, MostParts);
    if (areas.empty()) return false;

    _shown = _painter.Result();
    DrawChanges(canvas, areas);
    SDL_RenderPresent(_renderer);
    return true;
}

void Presenter::LoseTextures() {
    _textures.clear();
    _frame.reset();
    Redraw();
}

Presenter::Texture Presenter::MakeTexture(const Bitmap& bitmap) const {
    Texture texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
        SDL_DestroyTexture);
    if (!texture) Log::Warning("Cannot make a texture of {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
    return texture;
}

bool Presenter::CopyPages() {
    bool changed = false;
    std::map<int, Texture> kept;
    for (const auto& page : _painter.Images().Pages()) {
        // Taking the list also empties it, so that a change is uploaded once.
        const std::vector<PixelArea> areas = std::exchange(page->changed, {});
        changed |= !areas.empty();
        if (!_isAccelerated) continue;

        if (auto old = _textures.extract(page->id)) {
            for (const PixelArea& area : areas) Copy(page->bitmap, area, old.mapped().get());
            kept.insert(std::move(old));
            continue;
        }
        SDL_Texture* texture = kept.emplace(page->id, MakeTexture(page->bitmap)).first->second.get();
        SDL_SetTextureBlendMode(texture, PremultipliedBlending());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // A new texture holds nothing yet, so every shelf is copied, even when the page lists no
        // changes, as after `LoseTextures`.
        for (const PixelArea& shelf : page->shelves) Copy(page->bitmap, shelf, texture);
    }
    // What is left in the old map belongs to pages that the atlas no longer lists; those textures
    // are destroyed here.
    _textures = std::move(kept);
    return changed;
}

// Without a frame the sizes stay 0, which matches no canvas, since `Letterbox` gives at least 1 by
// 1.
SDL_Texture* Presenter::Frame(const PixelArea& canvas) {
    int width = 0, height = 0;
    if (_frame) SDL_QueryTexture(_frame.get(), nullptr, nullptr, &width, &height);
    if (width == canvas.width && height == canvas.height) return _frame.get();

    _frame = Texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, canvas.width, canvas.height),
        SDL_DestroyTexture);
    if (!_frame) Log::Warning("Cannot keep the frame in a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(_frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_frame.get(), SDL_ScaleModeNearest);
    _changes.Forget();
    return _frame.get();
}

void Presenter::DrawChanges(const PixelArea& canvas, const std::vector<PixelArea>& areas) {
    const Pixel background = _shown.background;
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    // The fill has to replace the old pixels; blended, a translucent background would let them
    // show through.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    _drawCalls = 0;

    // Without a texture to keep it in, the whole frame is drawn on the window each time.
    SDL_Texture* frame = Frame(canvas);
    if (!frame || SDL_SetRenderTarget(_renderer, frame) != 0) {
        SDL_RenderClear(_renderer);
        DrawBatches(_shown, canvas);
        return;
    }
    // The triangles are cut to the changed parts, so that one draw of each batch leaves the rest of the frame as it
    // was.
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const PixelArea& area : areas) rects.push_back({area.x, area.y, area.width, area.height});
    SDL_RenderFillRects(_renderer, rects.data(), static_cast<int>(rects.size()));
    ++_drawCalls;
    CutTo(_shown, areas, _cut);
    DrawBatches(_cut, {0, 0, canvas.width, canvas.height});
    SDL_SetRenderTarget(_renderer, nullptr);
    // `DrawBatches` leaves its viewport set. Null means the whole window, from whose corner the
    // copy's rectangle is measured.
    SDL_RenderSetViewport(_renderer, nullptr);

    // The bars beside a canvas that does not fill the window.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    // The draw colour is still the background's, so the bars take it. When the canvas fills the
    // window, the copy covers every pixel and no clearing is needed.
    if (canvas.width != width || canvas.height != height) SDL_RenderClear(_renderer);
    const SDL_Rect whole{canvas.x, canvas.y, canvas.width, canvas.height};
    SDL_RenderCopy(_renderer, frame, nullptr, &whole);
    ++_drawCalls;
}

// Corners are measured from the canvas's own corner, and the viewport moves them into place: with
// `area.x` at 100, a corner at x 20 lands on pixel 120 of the target.
void Presenter::DrawBatches(const DrawList& list, const PixelArea& area) {
    const SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(_renderer, &viewport);
    for (const DrawList::Batch& batch : list.batches) {
        constexpr int Stride = sizeof(DrawList::Corner);
        const DrawList::Corner& first = list.corners[batch.firstCorner];
        // Position, colour and uv lie interleaved in one array, hence the same stride for all
        // three. No indices are passed, so every three corners in a row make one triangle.
        SDL_RenderGeometryRaw(_renderer, _textures.at(batch.page->id).get(), &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              batch.cornerCount, nullptr, 0, 0);
        ++_drawCalls;
    }
}

// The bitmap has the window's size, bars included, so its texture is copied unscaled and lives for
// this one frame.
void Presenter::DrawWithoutGraphicsCard(int width, int height, const PixelArea& canvas) {
    Bitmap frame(width, height);
    Rasterise(_shown, frame, canvas);
    const Texture texture = MakeTexture(frame);
    Copy(frame, {0, 0, width, height}, texture.get());
    SDL_RenderCopy(_renderer, texture.get(), nullptr, nullptr);
}

}  // namespace Engine
