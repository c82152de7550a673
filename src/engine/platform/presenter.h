#pragma once

#include <map>
#include <memory>

#include "engine/platform/warm_up.h"
#include "engine/render/changed_areas.h"
#include "engine/render/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Puts the scene on a window's SDL renderer, which must outlive it, and keeps a texture for each atlas page.
///
/// The frame is kept in a texture of its own, in which only the parts that changed are drawn again; each frame copies
/// it to the window, whose pixels do not last from one frame to the next. On software GL that costs far less than
/// drawing every layer of the scene again, and an idle screen with one small thing moving costs little more than the
/// copy.
class Presenter {
public:
    explicit Presenter(SDL_Renderer* renderer);

    /// Draws the scene. A frame that looks like the last one is not drawn again, and gives false.
    bool Present();

    /// Has the next frame drawn whatever it looks like: the window may have lost its pixels.
    void Redraw() {
        _shown = {.background = {}};
        _changes.Forget();
    }

    /// Has every texture made again: the device was reset.
    void LoseTextures();

    float Prepare(const SceneObject& scene) { return _warmUp.Advance(scene, _painter); }

    /// What the last frame that was drawn sent to the renderer: the clearing of the changed parts, the batches that
    /// reach them and the copy to the window.
    int DrawCalls() const { return _drawCalls; }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    Texture MakeTexture(const Bitmap& bitmap) const;

    /// Returns whether any page had changed.
    bool CopyPages();
    void DrawChanges(const PixelArea& canvas, const std::vector<PixelArea>& areas);
    void DrawBatches(const DrawList& list, const PixelArea& area);
    SDL_Texture* Frame(const PixelArea& canvas);
    void DrawWithoutGraphicsCard(int width, int height, const PixelArea& canvas);

    SDL_Renderer* _renderer;

    /// SDL's software renderer can neither filter triangles nor blend premultiplied colours.
    bool _isAccelerated;

    Painter _painter;
    WarmUp _warmUp;
    DrawList _shown;
    ChangedAreas _changes;
    DrawList _cut;
    std::map<int, Texture> _textures;
    Texture _frame{nullptr, nullptr};
    int _drawCalls = 0;
};

}  // namespace Engine
