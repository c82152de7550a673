/*
 * Registers the physics settings document and the component types with the data loader, so that
 * scenes can name them.
 */
#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace Engine {

void RegisterPhysics(Types& types) {
    types.Documents("physics", [](std::span<const Document> documents, DataErrors& errors) {
        for (const Document& document : documents) {
            Fields fields(document.root, errors);
            // Starts again from the defaults, since `ReadLayers` appends to the names and a second
            // reading would double them. Of several documents, the last one counts.
            PerGame<PhysicsSettings>() = {};
            PerGame<PhysicsSettings>().Describe(fields);
            fields.Finish();
        }
    });

    types.Add<Body>();
    types.Add<BoxCollider>();
    types.Add<CircleCollider>();
    types.Add<PolygonCollider>();
    types.Add<SpriteCollider>();
    types.Add<RelativeJoint>();
    types.Add<HingeJoint>();
    types.Add<DistanceJoint>();
    types.Add<SpringJoint>();
}

}  // namespace Engine
