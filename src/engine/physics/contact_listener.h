#pragma once

#include "engine/core/math.h"

namespace Engine {

class Collider;

/// Two solid colliders in touch, as one of them sees it.
struct Collision {
    Collider& other;

    /// The other's velocity less this one's, as they were before the step pushed them apart.
    Vec2 relativeVelocity;
};

/// A second base for components that want to hear of contacts.
///
/// A listener hears the colliders on its own object and, beside a `Body`, all the colliders of that body. Calls come
/// after the physics step, so they may spawn, move and destroy freely. The one exception is the exit of a collider
/// that is being disabled, which is reported there and then.
class ContactListener {
public:
    /// `other` began to overlap, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionBegin(const Collision& /*collision*/) {}

    /// At each later step of a touch, until both bodies have fallen asleep.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
