#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace Engine {

class Camera;

/// How an object of the interface appears, given everything above it.
struct Appearance {
    SceneObject* object = nullptr;
    /// From the object's world to canvas pixels.
    Affine view;
    /// Bends the picture, in canvas pixels, without moving what the pointer can touch.
    Affine distortion;
    Rect clip{{}, CanvasSize};
    Color tint;
    bool catchesTouches = true;

    /// The upright box around the object's rectangle, in canvas pixels.
    Rect Bounds() const { return (view * object->LocalToWorld()).Bounds(object->LocalRect()); }
};

/// A component that changes how its object, and everything below it, appears.
class AppearanceFilter {
public:
    virtual void Filter(Appearance& appearance) const = 0;

protected:
    ~AppearanceFilter() = default;
};

/// The top of a piece of interface: `Canvas: {space: Screen, order: 10}`. A higher `order` lies on top.
///
/// A `Screen` canvas makes its object the whole 1080 x 1920 screen, above the world. A `World` canvas is drawn among
/// the world's renderers and sets its object's scale so that everything below it is measured in canvas pixels too
/// (120 to a metre); scale its parent or its children instead. A canvas within a canvas is drawn in its place.
class Canvas final : public Renderer {
public:
    enum class Space { Screen, World };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// The topmost canvas that `object` is on; none outside the interface.
    static Ref<Canvas> Of(const SceneObject& object);

    /// From the world that its objects live in to canvas pixels.
    Affine View() const;

    /// Appends its active objects, back to front.
    void Survey(std::vector<Appearance>& appearances) const;

    void Draw(Painter& painter) const override;
    bool DrawsSubtree() const override { return true; }
    bool IsOverlay() const override { return _space == Space::Screen; }

    /// The camera that a `World` canvas is seen through; the main one when none.
    Ref<Camera> worldCamera;

private:
    void OnEnable() override;
    void FitObject();

    Space _space = Space::Screen;
};

ENUM_NAMES(Canvas::Space, Screen, World);

}  // namespace Engine
