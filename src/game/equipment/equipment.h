#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "game/economy/currency_price.h"
#include "game/economy/item.h"
#include "game/equipment/equipment_so.h"

namespace Engine {
class JsonMembers;
}

namespace Korvane {

/// What a piece saves of itself, as {"Rarity":"rare","Level":3}.
struct EquipmentSerializer {
    void Members(JsonMembers& m);

    std::string Rarity;
    int Level = 1;
};

/// One piece of equipment that the player owns, held by `shared_ptr`. Its stats follow its rarity and level.
///
/// Its level cap comes from the `EquipmentManager`'s strategy, and nothing here keeps the level under it: callers do.
class Equipment final : public Item {
public:
    Equipment(EquipmentSO& settings, int level, Ref<RaritySO> rarity);
    Equipment(EquipmentSO& settings, Ref<RaritySO> rarity) : Equipment(settings, 1, rarity) {}
    explicit Equipment(EquipmentSO& settings) : Equipment(settings, 1, settings.rarity) {}

    ItemSO& Settings() const override { return EquipmentSettings; }
    std::string SerializeData() const override;

    EquipmentTypeSO& Type() const { return *EquipmentSettings.EquipmentType; }
    bool CanLevelUp() const { return Level < LevelCap; }
    bool CanLevelUpAndBuy() const { return CanLevelUp() && Buyable(UpgradePrice()); }

    /// Recomputes the stats.
    void SetLevel(int level);
    /// Recomputes the level cap only: follow it with `SetLevel`.
    void SetRarity(Ref<RaritySO> rarity);

    /// What the next level costs, all of it together.
    std::vector<CurrencyPrice> UpgradePrice() const { return UpgradePrice(Level); }
    /// What going from `level` to the one after costs.
    std::vector<CurrencyPrice> UpgradePrice(int level) const;

    static bool Buyable(const std::vector<CurrencyPrice>& prices);

    EquipmentSO& EquipmentSettings;
    Ref<RaritySO> Rarity;
    int Level = 1;
    int LevelCap = 120;
    std::vector<std::unique_ptr<EquipmentStat>> Stats;

private:
    int CapFromManager() const;
};

using EquipmentPtr = std::shared_ptr<Equipment>;

/// The place of one type of equipment on the hero. Under slot levelling its level is what the pieces of its type rise
/// to, and a filled slot's cap is that of its piece.
class EquipmentSlot {
public:
    struct Serializer {
        void Members(JsonMembers& m);

        int Level = 1;
        int LevelCap = 120;
        Korvane::Serializer Content;
    };

    explicit EquipmentSlot(Ref<EquipmentTypeSO> type) : Type(type) {}

    const EquipmentPtr& Content() const { return _content; }
    bool IsEmpty() const { return !_content; }
    void Set(EquipmentPtr equipment) { _content = std::move(equipment); }
    bool CanLevelUp() const { return Level < LevelCap; }

    Serializer Serialize() const;

    Ref<EquipmentTypeSO> Type;
    int Level = 1;
    int LevelCap = 120;

private:
    EquipmentPtr _content;
};

/// Decides how far a piece can be levelled.
class ILevelCapBehaviour : public Record {
public:
    virtual int GetLevelCapFor(const Equipment& equipment) const = 0;
    /// Whether it has a cap for pieces of that rarity.
    virtual bool Covers(const RaritySO&) const { return true; }
};

/// The same cap for every piece: `FlatLevelCap: {level: 50}`.
class FlatLevelCap final : public ILevelCapBehaviour {
public:
    void Describe(Fields& f) override;
    int GetLevelCapFor(const Equipment&) const override { return _level; }

private:
    int _level = 120;
};

/// A cap for each rarity: `RarityLevelCap: {levelCaps: {rarities/common: 10, ...}}`. Every rarity must be listed.
class RarityLevelCap final : public ILevelCapBehaviour {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;
    int GetLevelCapFor(const Equipment& equipment) const override;
    bool Covers(const RaritySO& rarity) const override;

private:
    OrderedMap<Ref<RaritySO>, int> _levelCaps;
};

}  // namespace Korvane
