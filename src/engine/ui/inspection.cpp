/*
 * Tells what is on the screen and what a touch meets, by surveying the live canvases into one list
 * of appearances from back to front. Hit tests walk that list from its end, while labels and
 * controls are gathered from its start. Nothing is kept between calls, so each query for hits,
 * labels or controls surveys the scene again. `BoundsOf` and `ToLocal` need no survey, only the
 * object's transform and the view it is seen through.
 */
#include "engine/ui/inspection.h"

#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine::Interface {

namespace {

constexpr float FaintestVisible = 0.02f;

// Stops at the first canvas on each branch, live or not, so a canvas nested in another is not
// listed separately.
void FindCanvases(const SceneObject& object, std::vector<const Canvas*>& canvases) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        if (canvas->IsLive()) canvases.push_back(canvas);
        return;
    }
    for (const SceneObject* child : object.ActiveChildren()) FindCanvases(*child, canvases);
}

/// Every canvas's objects, back to front.
std::vector<Appearance> SurveyScene() {
    std::vector<const Canvas*> canvases;
    FindCanvases(PerGame<Scene>().Root(), canvases);
    // False sorts before true, so an overlay of order 0 still lies above a plain canvas of order
    // 5. The stable sort leaves equal canvases in scene order, which makes the later one topmost.
    std::stable_sort(canvases.begin(), canvases.end(),
                     ByKey([](const Canvas* canvas) { return std::pair(canvas->IsOverlay(), canvas->order); }));
    std::vector<Appearance> appearances;
    for (const Canvas* canvas : canvases) canvas->Survey(appearances);
    return appearances;
}

bool TakesPresses(const SceneObject& object) {
    const auto& components = object.Components();
    return std::any_of(components.begin(), components.end(), [](const auto& component) {
        // Handlers are found by a cast because the list holds plain components. One live handler
        // that takes presses at the moment is enough.
        const auto* handler = dynamic_cast<const PressHandler*>(component.get());
        return handler && component->IsLive() && handler->TakesPresses();
    });
}

/// The part of its own space in which an object stops touches; empty when it does not.
Rect TouchRect(const SceneObject& object) {
    const Rect rect = object.LocalRect();
    // The first of these that is live decides alone: touch area, then image, then handlers. So an
    // image with `catchesTouches` false lets touches through even if a button sits on the same
    // object.
    if (const Ref<TouchArea> area = object.Get<TouchArea>(); area && area->IsLive()) {
        return {rect.min - area->margin, rect.max + area->margin};
    }
    if (const Ref<Image> image = object.Get<Image>(); image && image->IsLive()) {
        return image->catchesTouches ? rect : Rect{};
    }
    // A drag handler counts by itself only where there is no control. A control that takes no
    // presses at the moment therefore lets touches pass, even if it can be dragged.
    return TakesPresses(object) || (object.Get<DragHandler>() && !object.Get<Control>()) ? rect : Rect{};
}

Ref<SceneObject> HitAmong(const std::vector<Appearance>& appearances, Vec2 point) {
    for (auto appearance = appearances.rbegin(); appearance != appearances.rend(); ++appearance) {
        if (!appearance->catchesTouches || !appearance->clip.Contains(point)) continue;
        const Rect rect = TouchRect(*appearance->object);
        const Affine toCanvas = appearance->view * appearance->object->LocalToWorld();
        // An object scaled to nothing has a transform without an inverse, so it has to be skipped
        // before the next step.
        if (rect.IsEmpty() || toCanvas.Bounds(rect).IsEmpty()) continue;
        // Testing in the object's own space follows its rotation; the upright box on the canvas
        // would also catch the corners around a turned object.
        if (rect.Contains(toCanvas.Inverse().Point(point))) return appearance->object;
    }
    return nullptr;
}

bool Shows(const Appearance& appearance, const Component* component) {
    if (!component || !component->IsLive() || appearance.tint.a < FaintestVisible) return false;
    // Being partly inside the clip is enough to show.
    return !appearance.Bounds().Intersection(appearance.clip).IsEmpty();
}

std::vector<VisibleLabel> LabelsAmong(const std::vector<Appearance>& appearances) {
    std::vector<VisibleLabel> labels;
    for (const Appearance& appearance : appearances) {
        const Ref<Label> label = appearance.object->Get<Label>();
        if (!Shows(appearance, label) || label->color.a < FaintestVisible || label->PlainText().empty()) continue;
        // The length of the transformed y axis is the vertical scale, whatever the rotation:
        // letters of size 40 under a total scale of 0.5 are reported as 20.
        const float scale = (appearance.view * appearance.object->LocalToWorld()).yAxis.Length();
        labels.push_back({appearance.object, label->PlainText(), appearance.Bounds(), label->IsClipped(),
                          label->ShownSize() * scale});
    }
    return labels;
}

std::string TextWithin(const SceneObject& object, const std::vector<VisibleLabel>& labels) {
    std::string text;
    for (const VisibleLabel& label : labels) {
        // Labels at any depth below the object count, in the order they are drawn.
        if (label.object->IsWithin(object)) text += (text.empty() ? "" : " ") + label.text;
    }
    return text;
}

Affine LocalToCanvas(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    // An object outside every canvas is seen through the main camera, so its position comes out in
    // the same space as the interface's.
    return (canvas ? canvas->View() : Camera::MainView()) * object.LocalToWorld();
}

}  // namespace

Ref<SceneObject> HitAt(Vec2 point) { return HitAmong(SurveyScene(), point); }

Ref<SceneObject> PressTarget(SceneObject* hit) {
    while (hit && !TakesPresses(*hit)) hit = hit->Parent();
    return hit;
}

Rect BoundsOf(const SceneObject& object) { return LocalToCanvas(object).Bounds(object.LocalRect()); }

Vec2 ToLocal(const SceneObject& object, Vec2 point) { return LocalToCanvas(object).Inverse().Point(point); }

std::vector<VisibleLabel> VisibleLabels() { return LabelsAmong(SurveyScene()); }

std::vector<VisibleControl> VisibleControls() {
    // One survey serves the labels, the controls and the hit tests, so they all describe the same
    // moment.
    const std::vector<Appearance> appearances = SurveyScene();
    const std::vector<VisibleLabel> labels = LabelsAmong(appearances);
    std::vector<VisibleControl> controls;
    for (const Appearance& appearance : appearances) {
        const Ref<Control> control = appearance.object->Get<Control>();
        if (!Shows(appearance, control) || !control->TakesPresses()) continue;
        const Rect rect = appearance.Bounds();
        // The centre may hit an icon or a label's backing inside the control; climbing from there
        // still ends at the control. Something in front that leads to another handler, or to none,
        // makes it unreachable.
        const bool isReachable = PressTarget(HitAmong(appearances, rect.Center())) == appearance.object;
        controls.push_back({control, TextWithin(*appearance.object, labels), rect, control->IsOperable(), isReachable});
    }
    return controls;
}

}  // namespace Engine::Interface
