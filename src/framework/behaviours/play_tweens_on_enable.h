#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Korvane {

/// A tween written in data: `{target: ./Arrow, property: Position, from: [0, 0], to: [0, 30], duration: 0.4}`.
///
/// `Position` is the anchored one; `Rotation` and `Alpha` take single numbers. Other keys: `delay`, `ease`, `loops`
/// (-1 for ever), `yoyo` and `realTime`.
class TweenAnimation {
public:
    enum class Property { Position, Scale, Rotation, Alpha };

    void Describe(Fields& f);

    void Restart();

    /// Jumps to its end, if it has one, and stops.
    void Finish() const;

private:
    void Show(Vec2 value) const;

    Ref<SceneObject> _target;
    Property _property = Property::Position;
    Vec2 _from;
    Vec2 _to;
    float _duration = 0;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    bool _yoyo = false;
    bool _realTime = false;
    Tween _tween;
};
ENUM_NAMES(TweenAnimation::Property, Position, Scale, Rotation, Alpha);

/// Restarts its `animations` when enabled, and finishes them when disabled.
class PlayTweensOnEnable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<TweenAnimation> _animations;
};

}  // namespace Korvane
