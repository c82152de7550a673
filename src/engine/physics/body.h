#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// A dynamic body obeys forces; a kinematic one goes where it is told and nothing stops it; a static one stands.
enum class BodyType { Dynamic, Kinematic, Static };
ENUM_NAMES(BodyType, Dynamic, Kinematic, Static);

/// Hands its object's pose to the simulation. The colliders on the object and below it give it its shape.
///
/// Data: `type`, `mass` in kilograms (whatever its size), `drag`, `angularDrag`, `gravityScale`, `sweptFrom` and
/// `topSpeed`.
/// Writing the object's pose puts the body there without a push. A body below another body is not carried by it: join
/// the two. A disabled body loses its velocity.
///
/// A step sweeps dynamic bodies against the static and kinematic shapes that they meet, so that a fast one cannot pass
/// through a thin one between steps. The sweep looks at every contact in the world for each impact it finds, and a
/// crowd pays for it many times over. `sweptFrom` is the speed in metres a second from which this body needs it, 0
/// (always) unless told: below it, a step moves it too little to cross anything it can strike. Box2D sweeps all bodies
/// or none, so a step sweeps while any dynamic body that can strike a static or kinematic shape is at its `sweptFrom`
/// or faster. A dynamic body with a `topSpeed` (0: none), in metres a second, starts no step faster, as if the air held
/// it back: one whose `topSpeed` is below its `sweptFrom` has no step swept for it.
class Body final : public Component {
public:
    void Describe(Fields& f) override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    float SweptFrom() const { return _sweptFrom; }
    /// Whether the next step must sweep it, as above, when the world's static and kinematic shapes are on `standing`.
    bool NeedsSweep(LayerMask standing) const;

    float Mass() const { return _mass; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);

    /// The object's position, free of the rounding that comes with its parents.
    Vec2 Position() const;

    /// Where it is drawn in this frame: a little behind, between its last two steps.
    Vec2 DrawnPosition() const;

    /// Travels to `target` during the next step, carrying what it holds, and stands still exactly there.
    void MoveTo(Vec2 target) { _target = target; }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    /// Degrees a second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);

    /// Pushes a dynamic body throughout the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float radians = 0;
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnRespawn() override { Halt(); }
    void OnMoved() override { _isDisplaced = _isDisplaced || !_isWritingPose; }

    void Halt();
    void RehomeColliders();
    void RefreshMass();
    Pose SimulatedPose() const;
    void FollowObject();
    void BeginStep();
    void EndStep();
    void WritePose();
    void PoseForDrawing();

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    float _sweptFrom = 0;
    float _topSpeed = 0;

    /// Null while disabled.
    b2Body* _handle = nullptr;
    std::optional<Vec2> _target;
    Pose _poseBeforeStep;
    /// What it is enabled with; from then on, what it went into the last step with.
    Vec2 _velocity;
    float _angularVelocity = 0;
    /// Its object was moved by something other than its own simulation.
    bool _isDisplaced = false;
    bool _isWritingPose = false;
};

}  // namespace Engine
