/*
 * Moves the body along one axis in fixed steps and turns it round at the limits, while the rest
 * between two trips is counted down in `OnUpdate`.
 */
#include "game/claw/tank/platform.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"

namespace Korvane {

void Platform::Describe(Fields& f) {
    f("body", _body);
    f("type", _type);
    f("limits", _limits, Required);
    f("speed", _speed, Positive);
    f("startingDirection", _startingDirection, Between(-1, 1));
    f("waitTimesAtLimit", _waitTimesAtLimit);
    if (_limits.x > _limits.y) f.Error("limits", "the low limit comes first");
}

void Platform::OnWake() {
    _direction = _startingDirection;
    // A direction of 0 would leave the body where it is, so one of the two ways is picked.
    if (_direction == 0) _direction = Random::Range(0, 2) == 1 ? -1 : 1;
}

void Platform::OnUpdate() { _waitTime.Update(Time::Delta()); }

void Platform::OnFixedUpdate() {
    if (!_waitTime.IsComplete()) return;
    const int axis = _type == Direction::Horizontal ? 0 : 1;
    Vec2 target = _body->Position();
    const float next = target[axis] + _speed * _direction * Time::FixedDelta;
    // With limits [0, 4], a step from 3.99 to 4.01 flips the direction, starts the wait of the
    // high limit and is clamped to 4.
    if (next <= _limits.x || next >= _limits.y) {
        _direction = -_direction;
        _waitTime.Start(next <= _limits.x ? _waitTimesAtLimit.x : _waitTimesAtLimit.y);
    }
    target[axis] = std::clamp(next, _limits.x, _limits.y);
    _body->MoveTo(target);
}

}  // namespace Korvane
