/*
 * Moves the claw's motor one physics step at a time to where the current command asks, within the
 * limits. Commands only store a force; the fixed update turns it into a distance and, when
 * steered, carries over what the speed cap held back. Enabling and disabling add the claw to the
 * manager and remove it.
 */
#include "game/claw/claw.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"

namespace Korvane {

namespace {

/// Unlike `std::clamp` it allows limits that cross, as they can while steps set one at a time.
float Within(float value, Vec2 limits) { return value < limits.x ? limits.x : std::min(value, limits.y); }

}  // namespace

void Claw::Describe(Fields& f) {
    f("horizontalSpeed", _horizontalSpeed, Positive);
    f("verticalSpeed", _verticalSpeed, Positive);
    f("topSpeed", _topSpeed, Positive);
    f("Motor", _motor);
    f("verticalLimit", _verticalLimit);
    f("horizontalLimit", _horizontalLimit);
    f("onActivate", _onActivate);
    f("onDeactivate", _onDeactivate);
    f("onTriggerEnter", onTriggerEnter);
}

bool Claw::IsOnUpperVerticalLimit() const { return _motor->Position().y >= _verticalLimit.y; }

bool Claw::IsOnLowerVerticalLimit() const { return _motor->Position().y <= _verticalLimit.x; }

void Claw::OnEnable() {
    // The height at which the claw is enabled becomes its ceiling, until a step sets another.
    SetUpperVerticalLimit(_motor->Position().y);
    if (const Ref<ClawManager> manager = Singleton::Get<ClawManager>()) manager->AddClaw(this);
}

void Claw::OnDisable() {
    if (const Ref<ClawManager> manager = Singleton::Get<ClawManager>()) manager->RemoveClaw(this);
}

void Claw::OnFixedUpdate() {
    if (_force.SquaredLength() < 1e-10f && !IsCatchingUp()) return;
    const Vec2 from = _motor->Position();
    const Vec2 wanted = from + _owed + _force * Vec2{_horizontalSpeed, _verticalSpeed} * Time::FixedDelta;
    // Clamped before the speed cap, so that no way beyond the limits is ever owed.
    const Vec2 goal{Within(wanted.x, _horizontalLimit), Within(wanted.y, _verticalLimit)};
    const Vec2 way = goal - from;
    const float most = _topSpeed * Time::FixedDelta;
    if (!_isSteered || way.SquaredLength() <= most * most) {
        _owed = {};
        _motor->MoveTo(goal);
        return;
    }
    const Vec2 step = way.Normalized() * most;
    // With a topSpeed of 10 and a step of 0.02 s, the motor covers at most 0.2: of a way of 0.5 it
    // goes 0.2 and owes 0.3, which the next step adds to its own.
    _owed = way - step;
    _motor->MoveTo(from + step);
}

}  // namespace Korvane
