/*
 * Turns joint components into Box2D joints. An enabled joint is listed in the `PhysicsWorld`,
 * which calls `Connect` before each step; once both bodies have a Box2D body, the subclass's
 * `Create` builds the joint from the fields. `Release` destroys it, so the next `Connect` builds
 * it again from the current fields, and that is how the setters take effect.
 */
#include "engine/physics/joints.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace Engine {

void Joint::Describe(Fields& f) { f("connected", _connected); }

void Joint::OnLoaded(Fields& f) {
    const Ref<Body> own = Owner().Get<Body>();
    if (!own || own == _connected) f.Error("a joint needs a Body beside it, and another one as 'connected'");
}

void Joint::Release() {
    // `_handle` is null before Box2D destroys the joint, so a second `Release` does nothing and
    // `Connect` knows that it has to build again.
    if (_handle) PerGame<PhysicsWorld>().Simulation().DestroyJoint(std::exchange(_handle, nullptr));
}

void Joint::OnEnable() { PerGame<PhysicsWorld>().Add(*this); }

void Joint::OnDisable() {
    Release();
    PerGame<PhysicsWorld>().Remove(*this);
}

void Joint::Connect() {
    // Runs before each step: a joint that exists is left alone, and one whose bodies are not ready
    // is tried again at the next step.
    if (_handle || !_connected || !_connected->_handle) return;
    const Ref<Body> own = Owner().Get<Body>();
    if (!own || !own->_handle) return;
    _handle = Create(PerGame<PhysicsWorld>().Simulation(), *_connected->_handle, *own->_handle);
    // `OwnerOf` reads this back to get from a Box2D joint to its component.
    _handle->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // Creating a joint does not wake its bodies, and one asleep would not follow the new joint.
    own->_handle->SetAwake(true);
}

void RelativeJoint::Describe(Fields& f) {
    Joint::Describe(f);
    f("offset", _offset);
    f("angularOffset", _angularOffset);
    f("maxForce", _maxForce, NonNegative);
    f("maxTorque", _maxTorque, NonNegative);
    f("correction", _correction, Between(0, 1));
}

void RelativeJoint::SetMaxTorque(float torque) {
    // Keeps to the range that `Describe` demands: -5 becomes 0, which leaves the rotation free.
    _maxTorque = std::max(torque, 0.0f);
    Release();
}

void RelativeJoint::SetAngularOffset(float degrees) {
    _angularOffset = degrees;
    Release();
}

b2Joint* RelativeJoint::Create(b2World& world, b2Body& connected, b2Body& own) const {
    b2MotorJointDef definition;
    // The connected body is A and the own body B, as Box2D measures the pose of B in the frame of
    // A.
    definition.bodyA = &connected;
    definition.bodyB = &own;
    definition.linearOffset = ToBox2d(_offset);
    definition.angularOffset = Radians(_angularOffset);
    definition.maxForce = _maxForce;
    definition.maxTorque = _maxTorque;
    definition.correctionFactor = _correction;
    return world.CreateJoint(&definition);
}

void AnchoredJoint::Describe(Fields& f) {
    Joint::Describe(f);
    f("anchor", _anchor);
    f("connectedAnchor", _connectedAnchor);
}

template <class Definition>
Definition AnchoredJoint::Anchored(b2Body& connected, b2Body& own) const {
    // The definition's defaults leave `collideConnected` false, which keeps joined bodies from
    // colliding.
    Definition definition;
    definition.bodyA = &connected;
    definition.bodyB = &own;
    definition.localAnchorA = ToBox2d(_connectedAnchor);
    definition.localAnchorB = ToBox2d(_anchor);
    return definition;
}

void HingeJoint::Describe(Fields& f) {
    AnchoredJoint::Describe(f);
    f("limits", _limits);
    // Equal limits pass, and hold the hinge at one angle.
    if (_limits && _limits->x > _limits->y) f.Error("limits", "the lesser angle comes first");
}

b2Joint* HingeJoint::Create(b2World& world, b2Body& connected, b2Body& own) const {
    auto definition = Anchored<b2RevoluteJointDef>(connected, own);
    // The reference angle stays 0, so limits count from equal rotations of both bodies, not from
    // their pose when joined: [-30, 45] allows 30 degrees clockwise to 45 anticlockwise.
    if (_limits) {
        definition.enableLimit = true;
        definition.lowerAngle = Radians(_limits->x);
        definition.upperAngle = Radians(_limits->y);
    }
    return world.CreateJoint(&definition);
}

void DistanceJoint::Describe(Fields& f) {
    AnchoredJoint::Describe(f);
    f("distance", _distance, Positive);
    f("slack", _slack);
}

b2Joint* DistanceJoint::Create(b2World& world, b2Body& connected, b2Body& own) const {
    auto definition = Anchored<b2DistanceJointDef>(connected, own);
    // With a `distance` of 2, a rope may be anything up to 2 m long, while a rod has 2 as both its
    // least and greatest length.
    definition.length = definition.maxLength = _distance;
    definition.minLength = _slack ? 0 : _distance;
    return world.CreateJoint(&definition);
}

void SpringJoint::Describe(Fields& f) {
    AnchoredJoint::Describe(f);
    f("distance", _distance, NonNegative);
    f("frequency", _frequency, Positive);
    f("damping", _damping, NonNegative);
}

b2Joint* SpringJoint::Create(b2World& world, b2Body& connected, b2Body& own) const {
    auto definition = Anchored<b2DistanceJointDef>(connected, own);
    definition.length = _distance;
    // Stiffness depends on the masses at this moment: 1 Hz with an effective mass of 1 kg gives
    // (2π)² or about 39.5 N/m. A later change of mass counts only once the joint is built again.
    b2LinearStiffness(definition.stiffness, definition.damping, _frequency, _damping, &connected, &own);
    return world.CreateJoint(&definition);
}

}  // namespace Engine
