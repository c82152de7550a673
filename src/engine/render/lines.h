#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a line through points of the world.
///
///     LineRenderer: {follow: [../Trolley, ../Head], width: 0.08, color: "#aab0d8", order: 5}
///
/// It runs through the objects of `follow`, where they are drawn, or else through `points`. A `sprite` is repeated
/// along it, upright in the line's direction and ending whole on the last point: the links of a chain.
class LineRenderer final : public TintedRenderer {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter) const override;

    std::vector<Vec2> points;
    float width = 0.1f;

private:
    std::vector<Ref<SceneObject>> _follow;
    Sprite _sprite;
};

/// Leaves a streak behind its object, which tapers and fades over `lifetime` seconds of game time.
///
///     TrailRenderer: {lifetime: 0.25, width: 0.3, color: "#ffc83d", endColor: "#ff547000"}
///
/// `endColor` is the colour made transparent unless given.
class TrailRenderer final : public TintedRenderer {
public:
    void Describe(Fields& f) override;
    void Draw(Painter& painter) const override;

    /// Forgets the streak, as after a jump.
    void Clear() { _marks.clear(); }

    float width = 0.2f;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void OnLateUpdate() override;

    float _lifetime = 0.3f;
    std::optional<Color> _endColor;

    /// Oldest first.
    std::deque<Mark> _marks;
};

}  // namespace Engine
