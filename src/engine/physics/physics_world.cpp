/*
 * Runs the Box2D simulation on behalf of the scene. Steps and queries first carry the scene's
 * changes into Box2D; a step then connects joints, simulates, lets the bodies finish, and finds
 * and reports contacts. The lists hold plain pointers, so a component has to be removed before it
 * is destroyed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace Engine {

b2Body* PhysicsWorld::Add(Body& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    return _simulation.CreateBody(&definition);
}

void PhysicsWorld::Remove(Body& body, b2Body* handle) {
    std::erase(_bodies, &body);
    // Box2D destroys the fixtures and joints of a body along with it, so no pointer to them may be
    // used after this.
    _simulation.DestroyBody(handle);
}

int64_t PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    // Serials start at 1 and are not reused, so sorting by them puts the oldest colliders first.
    return ++_lastSerial;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    _contacts.Forget(collider);
}

b2Body* PhysicsWorld::AddStand() {
    // A default definition is a static body at the origin. It does not join `_bodies`, so the
    // loops over those pass it by.
    const b2BodyDef definition;
    return _simulation.CreateBody(&definition);
}

void PhysicsWorld::Step() {
    // Comes before the joints connect, because a spring works out its stiffness from the bodies'
    // masses at that moment.
    CatchUpWithScene();
    for (Joint* joint : _joints) joint->Connect();
    for (Body* body : _bodies) body->BeginStep();

    const PhysicsSettings& settings = PerGame<PhysicsSettings>();
    _simulation.SetGravity(ToBox2d(settings.gravity));
    _simulation.SetContinuousPhysics(NeedsSweep());
    _simulation.Step(Time::FixedDelta, settings.velocityIterations, settings.positionIterations);

    for (Body* body : _bodies) body->EndStep();
    RestoreNestedBodies();
    _contacts.Find(_simulation, _colliders);
    // Listeners run last, when no loop over the lists is under way that an enabled or disabled
    // component could upset.
    _contacts.Report();
}

bool PhysicsWorld::NeedsSweep() const {
    LayerMask standing{0};
    // Walks Box2D's own list, as the stands of colliders without a `Body` are missing from
    // `_bodies`. Solid fixtures on layers 0 and 2 make `standing` 1 | 4 = 5; sensors stop nothing
    // and are left out.
    for (const b2Body* body = _simulation.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!fixture->IsSensor()) standing.bits |= fixture->GetFilterData().categoryBits;
        }
    }
    return std::any_of(_bodies.begin(), _bodies.end(), [&](const Body* body) { return body->NeedsSweep(standing); });
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    CatchUpWithScene();
    std::vector<Ref<Collider>> found;
    // NaN and infinity find nothing. A radius of 0 is valid, and `OverlapPoint` relies on it.
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) return found;
    ForEachOverlap(_simulation, ToCircle({}, radius), {ToBox2d(center), b2Rot(0)}, layers,
                   [&](Collider& collider) { found.emplace_back(collider); });
    std::sort(found.begin(), found.end(), ByKey([](const Ref<Collider>& collider) { return collider->_serial; }));
    // A collider with several fixtures is found once for each. Sorting has put its entries side by
    // side, as `unique` needs: serials 7, 3, 7 become 3, 7, 7 and then 3, 7.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void PhysicsWorld::PoseForDrawing() {
    for (Body* body : _bodies) body->PoseForDrawing();
}

void PhysicsWorld::EndDrawing() {
    for (Body* body : _bodies) body->Owner().SetDrawTransform(std::nullopt);
}

void PhysicsWorld::CatchUpWithScene() {
    for (Body* body : _bodies) body->FollowObject();
    for (Collider* collider : _colliders) collider->Refit();
}

// Writing a body's pose drags along the bodies below its object. Each pass puts one more level of them back.
void PhysicsWorld::RestoreNestedBodies() {
    // The condition clears `again` before each pass, so the loop ends after a pass that finds
    // nothing displaced. `WritePose` therefore has to clear the flag of the body that it writes.
    for (bool again = true; std::exchange(again, false);) {
        for (Body* body : _bodies) {
            if (!body->_isDisplaced) continue;
            body->WritePose();
            again = true;
        }
    }
}

b2CircleShape ToCircle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = radius;
    return circle;
}

bool PlaceAt(b2Body& body, const SceneObject& object) {
    // What a pose loses on its way through the scene and back.
    constexpr float Rounding = 1e-5f;
    const Vec2 position = object.Position();
    const float angle = Radians(object.Rotation());
    if (!IsFinite(position) || !std::isfinite(angle)) return false;
    // Without the tolerance, rounding alone would count as a move, and a resting body would be
    // woken again and again.
    if (Distance(position, FromBox2d(body.GetPosition())) < Rounding && std::abs(angle - body.GetAngle()) < Rounding)
        return false;

    body.SetTransform(ToBox2d(position), angle);
    body.SetAwake(true);
    // Box2D renews contacts only during a step, so these are still the neighbours at the old
    // place. Asleep, they would hang in the air once their support has gone.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    return true;
}

void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose, LayerMask layers,
                    const std::function<void(Collider&)>& found) {
    struct Query : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            // Only gathers, so that `found` is called after Box2D has finished walking its tree.
            candidates.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*> candidates;
    } query;

    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    world.QueryAABB(&query, box);
    for (b2Fixture* fixture : query.candidates) {
        if (!(fixture->GetFilterData().categoryBits & layers.bits)) continue;
        // The query compares bounding boxes only: a circle of radius 1 at the origin has (0.9,
        // 0.9) in its box, though that point is 1.27 away. This is the exact test.
        if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, pose, fixture->GetBody()->GetTransform()))
            found(OwnerOf(*fixture));
    }
}

}  // namespace Engine
