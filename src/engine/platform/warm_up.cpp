#include "engine/platform/warm_up.h"

#include <chrono>
#include <utility>

#include "engine/core/check.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {

namespace {

// A page rasterises on its one thread what the desktop shares among several, so it gives the work more of each frame.
#ifdef __EMSCRIPTEN__
constexpr std::chrono::milliseconds Slice{12};
#else
constexpr std::chrono::milliseconds Slice{8};
#endif
constexpr std::size_t MostGathered = 4;

void PaintAlone(const SceneObject& object, Painter& painter) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    for (const auto& component : object.Components()) {
        const Painter::Scope scope(painter);
        painter.SetView(canvas ? canvas->View() : Camera::MainView());
        painter.SetTransform(object.LocalToWorld());
        Guarded(*component, [&] {
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->Draw(painter);
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && !renderer->DrawsSubtree()) renderer->Draw(painter);
        });
    }
}

}  // namespace

float WarmUp::Advance(const SceneObject& scene, Painter& painter) {
    if (std::exchange(_scene, scene.Identity()) != scene.Identity()) {
        const std::vector<SceneObject*> objects = scene.Subtree(SceneObject::Search::All);
        _objects.assign(objects.begin(), objects.end());
        _done = 0;
    }

    // Sprites are gathered a few at a time, to be rasterised together on several threads.
    const auto end = std::chrono::steady_clock::now() + Slice;
    painter.SetGathering(true);
    while (_done < _objects.size() && std::chrono::steady_clock::now() < end) {
        PaintAlone(*_objects[_done++], painter);
        if (painter.GatheredCount() >= MostGathered) painter.RasteriseGathered();
    }
    painter.SetGathering(false);
    painter.RasteriseGathered();
    return static_cast<float>(_done) / static_cast<float>(_objects.size());
}

}  // namespace Engine
