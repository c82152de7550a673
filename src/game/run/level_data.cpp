#include "game/run/level_data.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace Korvane {

void LevelData::Battle::Read(Fields& fields, const DataNode& node) {
    if (Enemies.empty()) fields.Error(node, "a battle needs an enemy");
}

void LevelData::FightMode_s::Describe(Fields& f) {
    f("Battles", Battles, NotEmpty);
    f("shapeType", shapeType);
    f("TankShape", TankShape, Template, shapeType == Korvane::TankShape::Force ? Required : Optional);
    f("NmyHPMultiplier", NmyHPMultiplier);
    f("NmyDMGMultiplier", NmyDMGMultiplier);
    f("NmyBlockMultiplier", NmyBlockMultiplier);
}

void LevelData::PerkShop_s::Describe([[maybe_unused]] Fields& f) {}

void LevelData::Pachinko_s::Describe(Fields& f) {
    f("Dropable", Dropable);
    f("Setup", Setup, Template);
}

void LevelData::Wave::Describe(Fields& f) {
    f("NoRunSequence", NoRunSequence);
    f("Mode", Mode);
    f("FightMode", FightMode, Mode == GameMode::Fight ? Required : Optional);
    f("PerkShopMode", PerkShopMode);
    f("PachinkoMode", PachinkoMode, Mode == GameMode::Pachinko ? Required : Optional);
}

void LevelData::Describe(Fields& f) {
    f("Rooms", Rooms, NotEmpty);
    f("percentMax", _percentMax, Between(0, 1));
}

void LevelData::OnLoaded(Fields& f) {
    // The boss banner opens for every battle of the last room, and only a fight can end a level.
    if (!Rooms.empty() && (Rooms.back().Mode != GameMode::Fight || Rooms.back().FightMode.Battles.size() != 1)) {
        f.Error("Rooms", "a level ends on a fight room of one battle");
    }
    EstimateGold();
}

int LevelData::GetRoomCount() const {
    return static_cast<int>(std::ranges::count(Rooms, GameMode::Fight, &Wave::Mode));
}

void LevelData::EstimateGold() {
    _minTotalGold = 0;
    _maxTotalGold = _minTotalGold * 1.5f;
    _avgGold = (_maxTotalGold - _minTotalGold) * _percentMax * 0.5f + _minTotalGold;
}

}  // namespace Korvane
