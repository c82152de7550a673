/*
 * Replaces the tank's shape on each enabling: the old one is destroyed, then `ChooseShape` names a
 * template, or none, to instantiate.
 */
#include "game/claw/tank/tank_shape_handler.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/run/wave_manager.h"

namespace Korvane {

// The list may not be empty, because `ChooseShape` picks from it without checking.
void TankShapeSO::Describe(Fields& f) { f("Shapes", Shapes, NotEmpty, Template); }

void TankShapeHandler::Describe(Fields& f) {
    f("easy", _easy);
    f("medium", _medium);
    f("hard", _hard);
    f("still", _still);
}

void TankShapeHandler::OnEnable() {
    if (_tank) _tank->Destroy();
    const Ref<SceneObject> shape = ChooseShape();
    _tank = shape ? Instantiate(shape, &Owner()) : nullptr;
}

Ref<SceneObject> TankShapeHandler::ChooseShape() const {
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    // `FightMode` is read only once the mode is known to be `Fight`; in any other case the tank
    // stays bare.
    if (!waves || !waves->LevelData || waves->WaveData().Mode != GameMode::Fight) return nullptr;

    const LevelData::FightMode_s& room = waves->WaveData().FightMode;
    switch (room.shapeType) {
    // `Force` takes the room's own template, while the four cases below pick at random from a
    // list.
    case TankShape::Force: return room.TankShape;
    case TankShape::Easy: return Random::Pick(_easy->Shapes);
    case TankShape::Medium: return Random::Pick(_medium->Shapes);
    case TankShape::Hard: return Random::Pick(_hard->Shapes);
    case TankShape::Still: return Random::Pick(_still->Shapes);
    case TankShape::None: break;
    }
    return nullptr;
}

}  // namespace Korvane
