/*
 * Paints the scene and rasterises it on the CPU into a bitmap of fixed size, with the same
 * letterboxing as a window. `Save` takes a fresh shot first, so no call to `Take` is needed before
 * it.
 */
#include "engine/platform/screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/platform/letterbox.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"

namespace Engine {

const Bitmap& Screenshot::Take() {
    const PixelArea canvas = Letterbox(_image.width, _image.height);
    _painter.Begin(canvas.width, canvas.height);
    DrawScene(_painter);
    Rasterise(_painter.Result(), _image, canvas);
    return _image;
}

void Screenshot::Save(const std::filesystem::path& file) {
    Take();
    // The surface borrows the pixels of `_image`: freeing it leaves them alone, and it must not
    // outlive them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(_image.pixels.data(), _image.width, _image.height, 32,
                                           _image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
