#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fadeable.h"

namespace Engine {

class Painter;

/// A component that draws.
///
/// The world is drawn by `order`, lowest first, and then in scene order; overlays go on top of all of it. Below a
/// canvas a renderer is drawn in its place among its siblings instead. Drawing changes nothing: the game must run the
/// same when nothing is drawn.
class Renderer : public Component {
public:
    void Describe(Fields& f) override;

    /// The painter comes with its view set and is put back afterwards; the renderer sets its own transform.
    virtual void Draw(Painter& painter) const = 0;

    /// True when `Draw` also sees to the object's other renderers and everything below it, as a canvas does.
    virtual bool DrawsSubtree() const { return false; }

    /// True when the renderer lives in canvas pixels, above the world and unmoved by the camera.
    virtual bool IsOverlay() const { return false; }

    int order = 0;

protected:
    /// Draws the object's other renderers and those below it, by their order among themselves.
    void DrawSubtree(Painter& painter) const;
};

/// A renderer with a `color` that multiplies all it draws.
class TintedRenderer : public Renderer, public Fadeable {
public:
    void Describe(Fields& f) override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    Color color;
};

/// Makes one picture of everything on and below its object: `order` places it as a whole, and `color` tints or fades
/// it.
class RenderGroup final : public TintedRenderer {
public:
    void Draw(Painter& painter) const override;
    bool DrawsSubtree() const override { return true; }
};

/// Draws the scene as the main camera sees it.
void DrawScene(Painter& painter);

}  // namespace Engine
