/*
 * Rebuilds the set of attracted bodies at each fixed step while pulling them, and `Brace` then
 * uses that set to tell which contacts to counter. Other bodies can still push the magnet.
 */
#include "game/claw/tank/magnet.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Korvane {

void Magnet::Describe(Fields& f) {
    f("attractionForce", _attractionForce);
    f("attractionRadius", _attractionRadius, Positive);
    f("attractableLayer", _attractableLayer);
}

void Magnet::OnLoaded(Fields& f) {
    _rb = Owner().Get<Body>();
    if (!_rb) f.Error("a magnet needs a Body");
}

void Magnet::OnFixedUpdate() {
    const Vec2 center = Owner().Position();
    _attractedBodies.Clear();
    for (const Collider* collider : Physics::OverlapCircle(center, _attractionRadius, _attractableLayer)) {
        const Ref<Body> body = collider->AttachedBody();
        if (!body || body == _rb) continue;
        // The direction is normalized, so the pull is as strong at the rim as near the centre. It
        // is applied per collider found, not per body.
        body->AddForce((center - collider->Owner().Position()).Normalized() * _attractionForce * Time::FixedDelta);
        _attractedBodies.Add(body);
    }
}

void Magnet::Brace(const Collision& collision) {
    const Ref<Body> body = collision.other.AttachedBody();
    // For a mass of 2 and a relative velocity of (3, 0), the force is (-6, 0).
    if (body && _attractedBodies.Contains(body)) _rb->AddForce(-collision.relativeVelocity * _rb->Mass());
}

}  // namespace Korvane
