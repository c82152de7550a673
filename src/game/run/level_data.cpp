/*
 * Reads the rooms of a level from data, checks them, and derives the number of fight rooms and a
 * gold estimate. What a room must supply depends on its mode, so the mode is read before the
 * settings that it makes required. The gold is worked out once, in OnLoaded, and does not follow
 * later changes to the rooms.
 */
#include "game/run/level_data.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/enemy.h"
#include "game/perks/perk_so.h"

namespace Korvane {

void LevelData::Battle::Read(Fields& fields, const DataNode& node) {
    fields.Read(node, Enemies);
    if (Enemies.empty()) fields.Error(node, "a battle needs an enemy");
    for (const Ref<Character>& enemy : Enemies) {
        if (enemy && !enemy->Owner().Get<Enemy>()) fields.Error(node, "only enemies can be fought");
    }
}

void LevelData::FightMode_s::Describe(Fields& f) {
    f("Battles", Battles, NotEmpty);
    // Has to be read before the template, because the next line decides from it whether one is
    // required.
    f("shapeType", shapeType);
    f("TankShape", TankShape, Template, shapeType == Korvane::TankShape::Force ? Required : Optional);
    f("NmyHPMultiplier", NmyHPMultiplier);
    f("NmyDMGMultiplier", NmyDMGMultiplier);
    f("NmyBlockMultiplier", NmyBlockMultiplier);
    f("Rewards", Rewards, Template);
}

void LevelData::PerkShop_s::Describe(Fields& f) { f("ForcedPerks", ForcedPerks); }

void LevelData::Pachinko_s::Describe(Fields& f) {
    f("Dropable", Dropable);
    f("Setup", Setup, Optional, Template);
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
    return static_cast<int>(
        std::count_if(Rooms.begin(), Rooms.end(), [](const Wave& room) { return room.Mode == GameMode::Fight; }));
}

void LevelData::EstimateGold() {
    // Starts from zero, so that loading the same asset again does not count its enemies twice.
    _minTotalGold = 0;
    for (const Wave& room : Rooms) {
        if (room.Mode != GameMode::Fight) continue;
        for (const Battle& battle : room.FightMode.Battles) {
            for (const Ref<Character>& fighter : battle.Enemies) {
                if (const Ref<Enemy> enemy = fighter ? fighter->Owner().Get<Enemy>() : nullptr)
                    _minTotalGold += enemy->Gold();
            }
        }
    }
    // If the enemies hold 100 gold and percentMax is 0.4, the maximum is 150 and the estimate is
    // (150 - 100) * 0.4 * 0.5 + 100 = 110. As percentMax stays within 0 and 1, the estimate lies
    // between the plain sum and a quarter above it.
    _maxTotalGold = _minTotalGold * 1.5f;
    _avgGold = (_maxTotalGold - _minTotalGold) * _percentMax * 0.5f + _minTotalGold;
}

}  // namespace Korvane
