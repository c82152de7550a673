#pragma once

#include "engine/core/collections.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Body;
}

namespace Korvane {

/// Pulls the bodies of `attractableLayer` that are within `attractionRadius`. It needs a `Body` beside it.
/// The pull is `attractionForce` times the length of a step: 60 is one newton.
class Magnet final : public Component, public ContactListener {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

private:
    void OnFixedUpdate() override;
    void OnCollisionBegin(const Collision& collision) override { Brace(collision); }
    void OnCollisionStay(const Collision& collision) override { Brace(collision); }

    /// Keeps what it has pulled in from pushing it away.
    void Brace(const Collision& collision);

    float _attractionForce = 10;
    float _attractionRadius = 5;
    LayerMask _attractableLayer;

    Ref<Body> _rb;
    OrderedSet<Ref<Body>> _attractedBodies;
};

}  // namespace Korvane
