#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
}

namespace Korvane {

/// One claw: a kinematic `Motor` that moves inside a box of limits, with the rest of the rig hanging from it.
///
/// It is registered with the `ClawManager` while it is enabled, and does nothing until a `ClawSequencer` plays it.
class Claw final : public Component {
public:
    void Describe(Fields& f) override;

    Body& Motor() const { return *_motor; }

    /// A command rather than a force: at 1 the motor moves at the claw's speed on that axis. While it is zero and the
    /// motor has caught up, the motor is left alone, even outside its limits.
    void SetMoveForce(Vec2 force) {
        _force = force;
        _owed = {};
        _isSteered = false;
    }
    /// The same for a command that comes from the player, which no designer has measured: the motor then never goes
    /// faster than `topSpeed`, and the steps after one catch up with what it could not cover, even once the force is
    /// zero. A claw jerked about by a flick as fast as the finger throws what it holds off the board.
    void Steer(Vec2 force) {
        _force = force;
        _isSteered = true;
    }
    /// Stands still at once, and forgets what it was still to catch up.
    void Stop() { SetMoveForce({}); }
    bool IsCatchingUp() const { return _owed.SquaredLength() >= 1e-10f; }

    bool IsOnUpperVerticalLimit() const;
    bool IsOnLowerVerticalLimit() const;

    // Limits are world coordinates; a pair of them is (least, most).
    void SetLowerVerticalLimit(float y) { _verticalLimit.x = y; }
    void SetUpperVerticalLimit(float y) { _verticalLimit.y = y; }
    void SetVerticalLimit(Vec2 limits) { _verticalLimit = limits; }
    void SetHorizontalLimits(Vec2 limits) { _horizontalLimit = limits; }

    /// Closes the fingers, or whatever else the template binds to `onActivate`.
    void Activate() { _onActivate.Raise(); }
    void Deactivate() { _onDeactivate.Raise(); }

    /// A despawned claw stays registered until it is destroyed at the end of the frame.
    bool IsDespawned() const { return Owner().IsBeingDestroyed(); }

    /// Its trigger touched something.
    Event<> onTriggerEnter;

    /// Its spawner has just despawned it.
    Event<> onDespawned;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    float _horizontalSpeed = 1;
    float _verticalSpeed = 1;
    float _topSpeed = std::numeric_limits<float>::infinity();
    Ref<Body> _motor;
    Event<> _onActivate;
    Event<> _onDeactivate;

    Vec2 _force;
    /// The way, within the limits, that `topSpeed` has kept the motor from going yet.
    Vec2 _owed;
    bool _isSteered = false;
    Vec2 _verticalLimit;
    Vec2 _horizontalLimit;
};

}  // namespace Korvane
