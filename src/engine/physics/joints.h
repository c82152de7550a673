#pragma once

#include "engine/scene/component.h"

class b2Body;
class b2Joint;
class b2World;

namespace Engine {

class Body;

/// Ties the `Body` beside it to the `connected` one. Joined bodies do not collide with each other.
///
/// It holds while it and both bodies are enabled. Anchors are in metres from a body's origin, turning with the body
/// and not scaled with it.
class Joint : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

protected:
    virtual b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) const = 0;

    /// Makes a change of the fields count from the next step on.
    void Release();

private:
    friend class Body;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Connect();

    Ref<Body> _connected;
    b2Joint* _handle = nullptr;
};

/// Drives its body to a pose relative to the connected one, like a motor of limited strength.
///
/// Data: `offset` and `angularOffset` (the pose), `maxForce` and `maxTorque` (0 leaves that freedom alone), and
/// `correction`, the share of the way that it tries to make up in one step.
class RelativeJoint final : public Joint {
public:
    void Describe(Fields& f) override;

    void SetMaxTorque(float torque);

    /// Degrees, anticlockwise from the connected body.
    void SetAngularOffset(float degrees);

private:
    b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) const override;

    Vec2 _offset;
    float _angularOffset = 0;
    float _maxForce = 0;
    float _maxTorque = 0;
    float _correction = 0.3f;
};

/// A joint between two points: the `anchor` on its own body and the `connectedAnchor` on the other.
class AnchoredJoint : public Joint {
public:
    void Describe(Fields& f) override;

protected:
    /// A joint definition of Box2D's with the bodies and anchors filled in.
    template <class Definition>
    Definition Anchored(b2Body& connected, b2Body& own) const;

private:
    Vec2 _anchor;
    Vec2 _connectedAnchor;
};

/// Pins its body's `anchor` to the `connectedAnchor`, and lets it turn within the optional `limits: [least, most]`.
class HingeJoint final : public AnchoredJoint {
public:
    void Describe(Fields& f) override;

private:
    b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) const override;

    std::optional<Vec2> _limits;
};

/// Keeps its `anchor` at `distance` from the `connectedAnchor`, like a rod or, with `slack: true`, like a rope.
class DistanceJoint final : public AnchoredJoint {
public:
    void Describe(Fields& f) override;

private:
    b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) const override;

    float _distance = 1;
    bool _slack = false;
};

/// A spring of rest length `distance` between `anchor` and `connectedAnchor`. It swings `frequency` times a second;
/// a `damping` of 1 just stops it from swinging.
class SpringJoint final : public AnchoredJoint {
public:
    void Describe(Fields& f) override;

private:
    b2Joint* Create(b2World& world, b2Body& connected, b2Body& own) const override;

    float _distance = 1;
    float _frequency = 1;
    float _damping = 0;
};

}  // namespace Engine
