/*
 * Keeps an object's pose and its Box2D body in agreement, in both directions. `_handle` is that
 * Box2D body while enabled; the setters store their value and pass it on if there is a handle, so
 * what is set while disabled waits for `OnEnable`. `FollowObject` carries outside moves into the
 * simulation, `BeginStep` records the pose and prepares the velocity, and `EndStep` writes the
 * outcome back to the object. `_isDisplaced` and `_isWritingPose` tell outside moves from the
 * body's own writes.
 */
#include "engine/physics/body.h"

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

/// No body spins more easily than a ring of this radius; links of a rope would otherwise whip about.
constexpr float LeastGyrationRadius = 0.15f;

b2BodyType ToBox2d(BodyType type) {
    switch (type) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
    }
}

/// The solid shapes of a body taken together at a density of 1, with their inertia about the body's origin.
b2MassData SolidArea(const b2Body& body) {
    b2MassData sum{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        sum.mass += piece.mass;
        // Centres are weighted by mass here and divided by the total below; without solid shapes
        // everything stays zero and the division is skipped.
        sum.center += piece.mass * piece.center;
        sum.I += piece.I;
    }
    if (sum.mass > 0) sum.center *= 1 / sum.mass;
    return sum;
}

}  // namespace

void Body::Describe(Fields& f) {
    f("type", _type);
    f("mass", _mass, Between(0.001, 10000));
    f("drag", _drag, NonNegative);
    f("angularDrag", _angularDrag, NonNegative);
    f("gravityScale", _gravityScale, Between(-100, 100));
    f("sweptFrom", _sweptFrom, NonNegative);
    f("topSpeed", _topSpeed, NonNegative);
}

void Body::SetType(BodyType type) {
    _type = type;
    if (!_handle) return;
    _handle->SetType(ToBox2d(type));
    // Box2D's `SetType` works the mass out again from the fixtures, which have no density, so ours
    // must be put back.
    RefreshMass();
}

bool Body::NeedsSweep(LayerMask standing) const {
    // The comparison is strict, so a `_sweptFrom` of 0 lets even a body at rest through to the
    // check of its shapes.
    if (!_handle || _type != BodyType::Dynamic || _handle->GetLinearVelocity().Length() < _sweptFrom) return false;
    for (const b2Fixture* fixture = _handle->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor() && (fixture->GetFilterData().maskBits & standing.bits)) return true;
    }
    return false;
}

void Body::SetDrag(float drag) {
    _drag = drag;
    if (_handle) _handle->SetLinearDamping(drag);
}

void Body::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_handle) _handle->SetAngularDamping(drag);
}

// After an outside move that the simulation has not taken up yet, the object holds the newer
// position.
Vec2 Body::Position() const { return _handle && !_isDisplaced ? SimulatedPose().position : Owner().Position(); }

Vec2 Body::DrawnPosition() const {
    if (!_handle || _isDisplaced) return Position();
    return Lerp(_poseBeforeStep.position, Position(), Time::FixedStepFraction());
}

Vec2 Body::Velocity() const { return _handle ? FromBox2d(_handle->GetLinearVelocity()) : _velocity; }

void Body::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_handle) _handle->SetLinearVelocity(ToBox2d(velocity));
}

float Body::AngularVelocity() const { return _handle ? Degrees(_handle->GetAngularVelocity()) : _angularVelocity; }

void Body::SetAngularVelocity(float degrees) {
    _angularVelocity = degrees;
    if (_handle) _handle->SetAngularVelocity(Radians(degrees));
}

void Body::AddForce(Vec2 force) {
    if (_handle) _handle->ApplyForceToCenter(ToBox2d(force), true);
}

void Body::AddImpulse(Vec2 impulse) {
    // An impulse of 10 on a mass of 2 adds 5 to the velocity. Through `SetVelocity` it also counts
    // while disabled, since the stored velocity is applied on enabling.
    if (_type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / _mass);
}

void Body::OnEnable() {
    Owner().WatchPose();
    b2BodyDef definition;
    definition.type = ToBox2d(_type);
    definition.linearDamping = _drag;
    definition.angularDamping = _angularDrag;
    definition.gravityScale = _gravityScale;
    _handle = PerGame<PhysicsWorld>().Add(*this, definition);
    PlaceAt(*_handle, Owner());
    _isDisplaced = false;
    // Starts the blend for drawing at the present pose, not at one left from an earlier time.
    _poseBeforeStep = SimulatedPose();

    RefreshMass();
    SetVelocity(_velocity);
    SetAngularVelocity(_angularVelocity);
    // Comes once `_handle` is set, so that colliders which find this body can put their fixtures
    // on it.
    RehomeColliders();
}

void Body::OnDisable() {
    if (!_handle) return;
    // Must run while the handle exists: destroying the fixtures refreshes this body's mass through
    // it.
    RehomeColliders();
    while (b2JointEdge* edge = _handle->GetJointList()) OwnerOf(*edge->joint).Release();
    // The handle is cleared before `Remove` is entered, so whatever that leads to finds this body
    // already without one.
    PerGame<PhysicsWorld>().Remove(*this, std::exchange(_handle, nullptr));
    Halt();
}

void Body::Halt() {
    _velocity = {};
    _angularVelocity = 0;
    _target.reset();
}

void Body::RehomeColliders() {
    for (Collider* collider : Owner().GetAllInChildren<Collider>(SceneObject::Search::All)) collider->Rehome();
}

// Fixtures have no density, so that Box2D never derives a mass of its own: it would assert on a sliver.
void Body::RefreshMass() {
    const b2MassData area = SolidArea(*_handle);
    const float offCentre = area.center.LengthSquared();
    // Inertia over mass, less the squared distance of the centre, is the squared radius of
    // gyration about the centre. A box of 0.1 by 0.1 gives about 0.0017, which is raised to 0.15 *
    // 0.15 = 0.0225.
    const float spread = area.mass > 0 ? area.I / area.mass - offCentre : 0;
    // The second bound grows with the distance of the centre, so that the spread is not lost to
    // rounding when Box2D subtracts that distance again.
    const float leastSpread = std::max(LeastGyrationRadius * LeastGyrationRadius, offCentre / 1000);
    const b2MassData data{_mass, area.center, _mass * (std::max(spread, leastSpread) + offCentre)};
    _handle->SetMassData(&data);
}

Body::Pose Body::SimulatedPose() const { return {FromBox2d(_handle->GetPosition()), _handle->GetAngle()}; }

void Body::FollowObject() {
    // The flag is cleared whatever `PlaceAt` returns. Moving `_poseBeforeStep` along keeps the
    // drawing from gliding across the jump.
    if (std::exchange(_isDisplaced, false) && PlaceAt(*_handle, Owner())) _poseBeforeStep = SimulatedPose();
}

void Body::BeginStep() {
    _poseBeforeStep = SimulatedPose();
    if (_target && !IsFinite(*_target)) _target.reset();
    // The velocity that covers the whole way in one step: 0.5 m in a step of 0.02 s, say, takes 25
    // m/s.
    if (_target) _handle->SetLinearVelocity(ToBox2d((*_target - _poseBeforeStep.position) / Time::FixedDelta));
    const b2Vec2 velocity = _handle->GetLinearVelocity();
    const float speed = velocity.Length();
    // A body on its way to a target is exempt. Scaling keeps the direction: at 30 with a top speed
    // of 10, the velocity is multiplied by a third.
    if (!_target && _type == BodyType::Dynamic && _topSpeed > 0 && speed > _topSpeed) {
        _handle->SetLinearVelocity((_topSpeed / speed) * velocity);
    }
    // Stored before the step is solved, because `ContactTracker` reads it as the velocity before
    // the impact.
    _velocity = Velocity();
}

void Body::EndStep() {
    // Taking the target out makes one `MoveTo` last for one step. The transform then removes any
    // distance that the solver left.
    if (const std::optional<Vec2> target = std::exchange(_target, std::nullopt)) {
        _handle->SetTransform(ToBox2d(*target), _handle->GetAngle());
        _handle->SetLinearVelocity(b2Vec2_zero);
    }
    if (SimulatedPose() != _poseBeforeStep) WritePose();
}

void Body::WritePose() {
    const Pose pose = SimulatedPose();
    // While this is up, `OnMoved` does not take the writes below for an outside move.
    _isWritingPose = true;
    Owner().SetPosition(pose.position);
    Owner().SetRotation(Degrees(pose.radians));
    // Reading the pose is what lets the next change be reported.
    Owner().LocalToWorld();
    _isWritingPose = _isDisplaced = false;
}

void Body::PoseForDrawing() {
    if (_isDisplaced) return;
    const float radians = Lerp(_poseBeforeStep.radians, _handle->GetAngle(), Time::FixedStepFraction());
    // Only the draw transform gets the blended pose; the object's own pose stays that of the last
    // step.
    Owner().SetDrawTransform(Affine::From(DrawnPosition(), Degrees(radians), Owner().WorldScale()));
}

}  // namespace Engine
