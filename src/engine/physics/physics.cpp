/*
 * Passes the public physics calls on to the game's `PhysicsWorld`, keeping Box2D out of the
 * callers' includes; `InterpolatedPoses` sets the drawing poses when made and ends them when
 * destroyed.
 */
#include "engine/physics/physics.h"

#include "engine/core/per_game.h"
#include "engine/physics/physics_world.h"

namespace Engine::Physics {

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return PerGame<PhysicsWorld>().OverlapCircle(center, radius, layers);
}

void Step() { PerGame<PhysicsWorld>().Step(); }

InterpolatedPoses::InterpolatedPoses() { PerGame<PhysicsWorld>().PoseForDrawing(); }

InterpolatedPoses::~InterpolatedPoses() { PerGame<PhysicsWorld>().EndDrawing(); }

}  // namespace Engine::Physics
