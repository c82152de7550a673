/*
 * Draws a tree of interface objects in two passes. Survey walks the active objects depth first and
 * lets the filters on each one adjust the appearance inherited from its parent, giving a flat list
 * from back to front. Draw then goes through that list and sets up the painter afresh for each
 * graphic or guest renderer.
 */
#include "engine/ui/canvas.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Engine {

namespace {

/// The component as a renderer that a canvas draws in its place, such as particles or a puppet on a menu.
const Renderer* AsGuest(const Component& component) {
    // A canvas is a renderer too, but the survey already walks through its objects. Taken as a
    // guest they would be drawn twice, and a canvas would find itself on its own object and call
    // Draw without end.
    return dynamic_cast<const Canvas*>(&component) ? nullptr : dynamic_cast<const Renderer*>(&component);
}

// The appearance is passed by value, so filters affect an object and what is below it but never
// its siblings.
void SurveyFrom(SceneObject& object, Appearance appearance, std::vector<Appearance>& appearances) {
    // Set before the filters run, because Bounds, which masks and buttons use, reads it.
    appearance.object = &object;
    bool isDrawnByGuest = false;
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) continue;
        if (const auto* filter = dynamic_cast<const AppearanceFilter*>(component.get())) filter->Filter(appearance);
        if (const Renderer* guest = AsGuest(*component)) isDrawnByGuest |= guest->DrawsSubtree();
    }
    // Drops the whole branch: tint and clip pass down, so children of an invisible object are not
    // visited either.
    if (appearance.tint.a <= 0 || appearance.clip.IsEmpty()) return;
    appearances.push_back(appearance);
    // The guest draws the children itself. The object is already in the list, as the guest is
    // drawn from its entry.
    if (isDrawnByGuest) return;
    for (SceneObject* child : object.ActiveChildren()) SurveyFrom(*child, appearance, appearances);
}

void Prepare(Painter& painter, const Appearance& appearance, const Affine& shake) {
    // The clip is in canvas pixels already, so it is given under the shake alone. The view for
    // drawing comes after, and applies from right to left: world to canvas, distortion, then
    // shake.
    painter.SetView(shake);
    painter.Clip(appearance.clip);
    painter.Tint(appearance.tint);
    painter.SetView(shake * appearance.distortion * appearance.view);
}

}  // namespace

void Canvas::Describe(Fields& f) {
    Renderer::Describe(f);
    f("space", _space);
}

void Canvas::OnLoaded(Fields&) { FitObject(); }

void Canvas::OnEnable() { FitObject(); }

void Canvas::FitObject() {
    SceneObject& object = Owner();
    if (_space == Space::World) return object.SetLocalScale(1 / PixelsPerMetre);
    object.SetSize(CanvasSize);
    // Puts the lower left corner at the origin whatever the pivot: a pivot of (0.5, 0.5) gives
    // (540, 960).
    object.SetPosition(CanvasSize * object.Pivot());
}

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    // Asks the parents first, so the outermost canvas wins over nearer ones.
    const Ref<Canvas> above = object.Parent() ? Of(*object.Parent()) : nullptr;
    return above ? above : object.Get<Canvas>();
}

Affine Canvas::View() const {
    if (IsOverlay()) return {};
    return worldCamera ? worldCamera->View() : Camera::MainView();
}

void Canvas::Survey(std::vector<Appearance>& appearances) const { SurveyFrom(Owner(), {.view = View()}, appearances); }

void Canvas::Draw(Painter& painter) const {
    std::vector<Appearance> appearances;
    Survey(appearances);
    // Only the offset between the painter's view and the canvas's own is kept: origins of (5, 0)
    // and (0, 0) shift everything by 5 pixels.
    const Affine shake{.origin = painter.View().origin - View().origin};
    for (const Appearance& appearance : appearances) {
        for (const auto& component : appearance.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            const Renderer* guest = graphic ? nullptr : AsGuest(*component);
            if (!component->IsLive() || !(graphic || guest)) continue;

            const Painter::Scope scope(painter);
            Prepare(painter, appearance, shake);
            painter.SetTransform(appearance.object->DrawTransform());
            graphic ? graphic->Draw(painter) : guest->Draw(painter);
        }
    }
}

}  // namespace Engine
