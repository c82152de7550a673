#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Engine {
struct DataNode;
class SceneObject;
}  // namespace Engine

namespace Korvane {

class Character;
class MoxItem;
class PerkSO;

/// Which room behaviour plays a room.
enum class GameMode { Fight, PerkShop, GoldHealthFarm, Pachinko };
ENUM_NAMES(GameMode, Fight, PerkShop, GoldHealthFarm, Pachinko);

/// How a fight room lays out the tank: not at all, with a given shape, or with one drawn from a list in data/tanks.
enum class TankShape { None, Force, Easy, Medium, Hard, Still };
ENUM_NAMES(TankShape, None, Force, Easy, Medium, Hard, Still);

/// What the slots of a pachinko board hold.
enum class Dropable_e { Items, Perks, Both };
ENUM_NAMES(Dropable_e, Items, Perks, Both);

/// One level: its rooms, in the order of play.
class LevelData final : public Asset {
public:
    /// The templates of the enemies that are fought together, the closest first. Data writes the bare list.
    struct Battle {
        void Read(Fields& fields, const DataNode& node);

        std::vector<Ref<Character>> Enemies;
    };

    struct FightMode_s {
        void Describe(Fields& f);

        std::vector<Battle> Battles;
        Korvane::TankShape shapeType = Korvane::TankShape::None;
        /// The template that `Force` uses.
        Ref<SceneObject> TankShape;
        /// Fractions that the enemies gain on top of the level's difficulty.
        float NmyHPMultiplier = 0;
        float NmyDMGMultiplier = 0;
        float NmyBlockMultiplier = 0;
        /// What the item picker offers after the room.
        std::vector<Ref<MoxItem>> Rewards;
    };

    struct PerkShop_s {
        void Describe(Fields& f);

        std::vector<Ref<PerkSO>> ForcedPerks;
    };

    struct Pachinko_s {
        void Describe(Fields& f);

        Dropable_e Dropable = Dropable_e::Items;
        /// The template of the board's layout; without one, the board draws one of its own.
        Ref<SceneObject> Setup;
    };

    /// One room. Only the settings of its own mode count.
    struct Wave {
        void Describe(Fields& f);

        /// The hero is in place already, and nobody walks in.
        bool NoRunSequence = false;
        GameMode Mode = GameMode::Fight;
        FightMode_s FightMode;
        PerkShop_s PerkShopMode;
        Pachinko_s PachinkoMode;
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Counts the fight rooms only.
    int GetRoomCount() const;

    /// An estimate of the gold that the level's enemies drop.
    float AverageGold() const { return _avgGold; }

    std::vector<Wave> Rooms;

private:
    void EstimateGold();

    float _percentMax = 0.4f;
    float _minTotalGold = 0;
    float _maxTotalGold = 0;
    float _avgGold = 0;
};

}  // namespace Korvane
