#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace Engine {

class Collider;

/// The simulation as a whole, in metres and seconds.
///
/// Queries find triggers too, and see everything as it is now, even what was spawned or moved since the last step.
namespace Physics {

/// The colliders that reach into a circle, oldest first.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = {});

inline std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = {}) {
    return OverlapCircle(point, 0, layers);
}

/// Simulates one fixed step and reports its contacts. The frame does this.
void Step();

/// While one exists, bodies are drawn between their last two steps, so that they move evenly at any frame rate.
class InterpolatedPoses {
public:
    InterpolatedPoses();
    InterpolatedPoses(const InterpolatedPoses&) = delete;
    ~InterpolatedPoses();
};

}  // namespace Physics

}  // namespace Engine
