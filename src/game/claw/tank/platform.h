#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/tools/timer.h"

namespace Engine {
class Body;
}

namespace Korvane {

/// Shuttles a kinematic `body` between two world coordinates, the `limits` ([low, high]), and rests at each for its
/// share of `waitTimesAtLimit`. A `startingDirection` of 0 leaves the first way to chance.
class Platform final : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Ref<Body> _body;
    Direction _type = Direction::Vertical;
    Vec2 _limits;
    float _speed = 1;
    int _startingDirection = 0;
    Vec2 _waitTimesAtLimit;

    Timer _waitTime;
    int _direction = 1;
};

ENUM_NAMES(Platform::Direction, Vertical, Horizontal);

}  // namespace Korvane
