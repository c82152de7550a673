/*
 * Collects the live renderers below an object, sorts them and draws each in a painter scope of its
 * own. A renderer that draws its subtree stands in the list for everything on and below its
 * object. When its Draw() calls DrawSubtree(), the same collecting starts again from that object,
 * so an `order` counts only within its group.
 */
#include "engine/render/renderer.h"

#include "engine/core/check.h"
#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace Engine {

namespace {

/// Gathers the renderers on and below `object` in scene order, without looking into groups other than `group`.
void Collect(const SceneObject& object, const Renderer* group, std::vector<const Renderer*>& found) {
    const std::size_t first = found.size();
    // Settled before the loop, which sets `group` to null once it meets it. Until then other
    // groups on the object are passed over, as they hold this one; after that, the next one takes
    // over. With components G1, S, G2 the scene finds G1, G1 finds only G2, and G2 finds S, which
    // is thus drawn once.
    const bool isGroupsOwn = group && &group->Owner() == &object;
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer || !renderer->IsLive()) continue;
        if (!renderer->DrawsSubtree()) {
            found.push_back(renderer);
        } else if (renderer == group) {
            group = nullptr;
        } else if (!isGroupsOwn || !group) {
            // Of several groups on one object, each holds the next.
            found.resize(first);
            found.push_back(renderer);
            return;
        }
    }
    for (const SceneObject* child : object.ActiveChildren()) Collect(*child, nullptr, found);
}

void DrawInOrder(const SceneObject& top, const Renderer* group, Painter& painter) {
    std::vector<const Renderer*> renderers;
    Collect(top, group, renderers);
    // Stable, so that equal orders stay in scene order. Overlays compare as true and come last:
    // one with order -5 still follows a world sprite with order 100.
    std::stable_sort(renderers.begin(), renderers.end(),
                     ByKey([](const Renderer* each) { return std::pair(each->IsOverlay(), each->order); }));

    for (const Renderer* renderer : renderers) {
        const Painter::Scope scope(painter);
        // Drops the camera's view for this renderer alone; the scope brings it back.
        if (renderer->IsOverlay()) painter.SetView({});
        Guarded(*renderer, [&] { renderer->Draw(painter); });
    }
}

}  // namespace

void Renderer::Describe(Fields& f) { f("order", order); }

void Renderer::DrawSubtree(Painter& painter) const { DrawInOrder(Owner(), this, painter); }

void TintedRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("color", color);
}

void RenderGroup::Draw(Painter& painter) const {
    painter.Tint(color);
    DrawSubtree(painter);
}

void DrawScene(Painter& painter) {
    Camera::Aim(painter);
    DrawInOrder(PerGame<Scene>().Root(), nullptr, painter);
}

}  // namespace Engine
