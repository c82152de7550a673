/*
 * Small visual components: one spins its object, one redraws a line through objects every frame,
 * and one tints sprites once at the start.
 */
#include "framework/behaviours/decorations.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/lines.h"
#include "engine/render/sprite_renderer.h"

namespace Korvane {

void Rotate::Describe(Fields& f) {
    f("axis", _axis);
    f("speed", _speed, Required);
}

void Rotate::OnUpdate() {
    // The remainder keeps the angle under a full turn either way, so it does not lose precision as
    // it grows.
    Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + _axis * _speed * Time::Delta(), 360.0f));
}

void LineRenderLinks::Describe(Fields& f) {
    f("lineRenderer", _lineRenderer);
    f("points", _points);
}

void LineRenderLinks::OnLateUpdate() {
    _lineRenderer->points.clear();
    for (const Ref<SceneObject>& point : _points) _lineRenderer->points.push_back(point->DrawTransform().origin);
}

void StartWithRandomColor::Describe(Fields& f) {
    f("colors", _colors, NotEmpty);
    f("renderers", _renderers);
}

void StartWithRandomColor::OnStart() {
    // Picked once, before the loop; `NotEmpty` asks for at least one colour.
    const Color color = Random::Pick(_colors);
    for (const Ref<SpriteRenderer>& renderer : _renderers) renderer->color = color;
}

}  // namespace Korvane
