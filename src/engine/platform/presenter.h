#pragma once

#include <map>
#include <memory>

#include "engine/platform/warm_up.h"
#include "engine/render/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Puts the scene on a window's SDL renderer, which must outlive it, and keeps a texture for each atlas page.
class Presenter {
public:
    explicit Presenter(SDL_Renderer* renderer);

    /// Draws the scene. A frame that looks like the last one is not drawn again, and gives false.
    bool Present();

    /// Has the next frame drawn whatever it looks like: the window may have lost its pixels.
    void Redraw() { _shown = {.background = {}}; }

    /// Has every texture made again: the device was reset.
    void LoseTextures();

    float Prepare(const SceneObject& scene) { return _warmUp.Advance(scene, _painter); }

    int DrawCalls() const { return _painter.DrawCalls(); }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture MakeTexture(const Bitmap& bitmap) const;

    /// Returns whether any page had changed.
    bool CopyPages();
    void DrawBatches(const PixelArea& canvas);
    void DrawWithoutGraphicsCard(int width, int height, const PixelArea& canvas);

    SDL_Renderer* _renderer;

    /// SDL's software renderer can neither filter triangles nor blend premultiplied colours.
    bool _isAccelerated;

    Painter _painter;
    WarmUp _warmUp;
    DrawList _shown;
    std::map<int, Texture> _textures;
};

}  // namespace Engine
