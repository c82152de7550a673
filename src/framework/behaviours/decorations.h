#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

/// Turns its object anticlockwise by `axis` times `speed` degrees a second of game time.
class Rotate final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;

    float _axis = 1;
    float _speed = 0;
};

/// Keeps `lineRenderer` running through the objects of `points`.
class LineRenderLinks final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    Ref<LineRenderer> _lineRenderer;
    std::vector<Ref<SceneObject>> _points;
};

/// Gives all of its `renderers` the same one of `colors`, picked when it starts.
class StartWithRandomColor final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    std::vector<Color> _colors;
    std::vector<Ref<SpriteRenderer>> _renderers;
};

}  // namespace Korvane
