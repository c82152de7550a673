#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layers.h"

namespace Engine {

class Body;
class Collider;
class Joint;
class SceneObject;

/// Keeps Box2D's world in step with the enabled bodies, colliders and joints. For this folder's sources only.
///
/// Components only take note of what has changed; it is all carried over before the next step or query, so the order
/// in which they are enabled does not matter. No game code runs while Box2D does.
class PhysicsWorld {
public:
    b2World& Simulation() { return _simulation; }

    b2Body* Add(Body& body, const b2BodyDef& definition);
    void Remove(Body& body, b2Body* handle);

    /// Returns the collider's serial number.
    int64_t Add(Collider& collider);
    void Remove(Collider& collider);

    /// A static body for a collider that has no `Body`.
    b2Body* AddStand();

    void Add(Joint& joint) { _joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(_joints, &joint); }

    void Step();
    std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);

    void PoseForDrawing();
    void EndDrawing();

private:
    void CatchUpWithScene();
    /// Whether the step must look for impacts between its moves: see `Body`.
    bool NeedsSweep() const;
    void RestoreNestedBodies();

    b2World _simulation{b2Vec2_zero};
    ContactTracker _contacts;
    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    int64_t _lastSerial = 0;
};

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D as packaged keeps its user data as an integer, which holds the pointer that the collider or joint stored.
inline Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}
inline Joint& OwnerOf(b2Joint& joint) {
    return *reinterpret_cast<Joint*>(joint.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

b2CircleShape ToCircle(Vec2 center, float radius);

/// Gives `body` the pose of `object` and wakes what rested on it. False when it had that pose already.
bool PlaceAt(b2Body& body, const SceneObject& object);

/// Calls `found` for every fixture on `layers` that overlaps `shape`.
void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose, LayerMask layers,
                    const std::function<void(Collider&)>& found);

}  // namespace Engine
