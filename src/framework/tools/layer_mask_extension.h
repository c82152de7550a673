#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "framework/korvane.h"

namespace Korvane::LayerMaskExtension {

/// An object is on the layer of its collider, and on the first layer when it has none.
inline bool IsOnLayerMask(LayerMask mask, const SceneObject& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    return mask.Contains(collider ? collider->Layer() : PhysicsLayer());
}

}  // namespace Korvane::LayerMaskExtension
