#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_image.h"

namespace Engine {

/// The canvas, in canvas pixels; (0, 0) is its bottom left corner.
inline constexpr Vec2 CanvasSize{1080, 1920};

/// A corner of a mesh. `uv` is a fraction of the sprite's frame, from (0, 0) at its bottom left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A finished frame: triangles in the target's pixels (y down), in runs that each take one draw call.
struct DrawList {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Pixel color;

        bool operator==(const Corner&) const = default;
    };

    struct Batch {
        const AtlasPage* page = nullptr;
        int firstCorner = 0;
        int cornerCount = 0;

        bool operator==(const Batch&) const = default;
    };

    bool operator==(const DrawList&) const = default;

    Pixel background{0, 0, 0, 255};

    /// Three to a triangle.
    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

/// Turns sprites, glyphs and shapes into batched triangles, back to front; the world, the interface and text all draw
/// through it.
///
/// Positions go through the transform (an object's space to the scene's) and then the view (the scene's to the
/// canvas: the camera, or nothing on a screen canvas). Only a change of atlas page starts a new draw call. An empty
/// sprite draws as plain colour.
class Painter {
    struct State {
        Affine view;
        Affine toCanvas;
        Rect clip{{}, CanvasSize};
        Color tint;
        Color flash{1, 1, 1, 0};
        bool additive = false;
    };

public:
    /// Puts the view, transform, clip, tint, flash and blending back as they were, when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        ~Scope() { _painter._state = _saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& _painter;
        State _saved;
    };

    /// Starts a frame for a target of this many pixels, which the canvas fills.
    void Begin(int width, int height);

    /// Sets what shows where nothing is drawn.
    void SetBackground(Color color);

    const Affine& View() const { return _state.view; }

    /// Also resets the transform.
    void SetView(const Affine& sceneToCanvas);
    void SetTransform(const Affine& localToScene);

    /// Narrows the clip to the upright box around `rect`, which is in the current transform's space.
    void Clip(const Rect& rect);

    /// Whether any of `rect`, in the current transform's space, could show.
    bool IsVisible(const Rect& rect) const;

    /// Multiplies everything drawn from now on by `color`.
    void Tint(Color color) { _state.tint = _state.tint * color; }

    /// Blends sprites towards a flat `color` within their outline; an `amount` of 1 gives a silhouette.
    void Flash(Color color, float amount);

    /// Adds light instead of covering what is behind.
    void SetAdditive(bool additive) { _state.additive = additive; }

    /// Stretches the sprite over `rect`.
    void Draw(Sprite sprite, const Rect& rect, Color color = {});

    /// Keeps the sprite's borders at `unit` local units to a drawing unit, shrinking them together where `rect` is too
    /// small for them, and stretches the rest.
    void DrawSliced(Sprite sprite, const Rect& rect, Color color = {}, float unit = 1);

    /// Repeats the sprite at `tileSize` from the bottom left of `rect`. `scroll` counts tiles; the pattern moves left
    /// and down as it grows.
    void DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll = {}, Color color = {});

    /// Like `Draw`, but only the part within a convex outline given in fractions of `rect`: for filled images.
    void DrawPart(Sprite sprite, const Rect& rect, std::span<const Vec2> outline, Color color = {});

    /// Draws triangles, three vertices each. `size` is roughly what the whole sprite would measure in local units, and
    /// decides how finely it is rasterised.
    void DrawMesh(Sprite sprite, Vec2 size, std::span<const Vertex> triangles);

    /// Stretches an image of the atlas, such as a glyph, over `rect`.
    void DrawPatch(const Patch& patch, const Rect& rect, Color color = {});

    /// Target pixels to one local unit under the current transform.
    float PixelScale() const;

    /// The pixels to give each unit of an image whose units are drawn `unit` local units long. It moves in steps, so
    /// that something that grows or shrinks needs only a few images.
    float RasterScale(float unit = 1) const;

    /// While gathering, a sprite that is not in the atlas yet is left out and noted for `RasteriseGathered`.
    void SetGathering(bool gathering) { _isGathering = gathering; }
    std::size_t GatheredCount() const { return _gathered.size(); }

    /// Rasterises what was gathered, on several threads at once, into the atlas. Returns whether there was any.
    bool RasteriseGathered();

    Atlas& Images() { return _atlas; }
    const DrawList& Result() const { return _list; }
    int DrawCalls() const { return static_cast<int>(_list.batches.size()); }

private:
    /// A sprite as it is being drawn: its image and, during a flash, its silhouette.
    struct Brush {
        const Patch* image = nullptr;
        const Patch* silhouette = nullptr;
    };

    /// `mayHaveRim` is false for shapes that must end exactly on the sprite's frame.
    Brush BrushFor(Sprite sprite, Vec2 size, bool mayHaveRim);
    const Patch& ImageOf(const SpriteImage& image);
    void PaintQuad(const Brush& brush, Rect rect, Rect part, Color color);
    void Paint(const Brush& brush, std::span<const Vertex> polygon);
    void Emit(const Patch* patch, const Rect& box, std::span<const Vertex> polygon, Color tint, bool additive);

    Atlas _atlas;
    DrawList _list;
    State _state;
    Vec2 _scale{1, 1};
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _clipped;
    std::vector<SpriteImage> _gathered;
    bool _isGathering = false;
};

}  // namespace Engine
