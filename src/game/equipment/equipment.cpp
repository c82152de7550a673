/*
 * Builds pieces of equipment from a design, a rarity and a level, and writes pieces and slots for
 * the save. A piece's cap can depend on its rarity, and its stats on both rarity and level, so a
 * new rarity goes through `SetRarity` and then `SetLevel`. The strategies at the end decide the
 * cap, which a piece asks for through the manager.
 */
#include "game/equipment/equipment.h"

#include "engine/data/fields.h"
#include "engine/prefs/json_record.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/equipment/equipment_manager.h"

namespace Korvane {

void EquipmentSerializer::Members(JsonMembers& m) {
    m("Rarity", Rarity);
    m("Level", Level);
}

Equipment::Equipment(EquipmentSO& settings, int level, Ref<RaritySO> rarity)
    : EquipmentSettings(settings), Rarity(rarity), Level(level) {
    // A strategy may read the piece's rarity, so `Rarity` must be set by now. With no manager the
    // default of 120 stays.
    LevelCap = CapFromManager();
    for (const auto& stat : settings.Stats) {
        // Cloned, so that scaling to this piece leaves the design's own stats alone.
        Stats.push_back(stat->Clone());
        Stats.back()->Initialize(*Rarity, Level);
    }
}

std::string Equipment::SerializeData() const { return JsonRecord::Write(EquipmentSerializer{Rarity->Name, Level}); }

void Equipment::SetLevel(int level) {
    Level = level;
    for (const auto& stat : Stats) stat->Initialize(*Rarity, Level);
}

void Equipment::SetRarity(Ref<RaritySO> rarity) {
    Rarity = rarity;
    LevelCap = CapFromManager();
}

std::vector<CurrencyPrice> Equipment::UpgradePrice(int level) const {
    std::vector<CurrencyPrice> prices;
    // The scaling counts from zero: leaving level 1 asks for `GetPrice(0)`, leaving level 4 for
    // `GetPrice(3)`.
    for (const CurrencyPriceScaling& scaling : Type().UpgradePricesScaling)
        prices.push_back(scaling.GetPrice(level - 1));
    return prices;
}

// Tests each price on its own; an empty list can be bought.
bool Equipment::Buyable(const std::vector<CurrencyPrice>& prices) {
    for (const CurrencyPrice& price : prices) {
        if (!price.CanBuy()) return false;
    }
    return true;
}

int Equipment::CapFromManager() const {
    const Ref<EquipmentManager> manager = Singleton::Get<EquipmentManager>();
    return manager ? manager->CapFor(*this) : LevelCap;
}

void EquipmentSlot::Serializer::Members(JsonMembers& m) {
    m("Level", Level);
    m("LevelCap", LevelCap);
    m("Content", Content);
}

EquipmentSlot::Serializer EquipmentSlot::Serialize() const {
    // An empty slot writes a default `Serializer` as its content.
    return {Level, LevelCap, _content ? _content->Serialize() : Korvane::Serializer()};
}

void FlatLevelCap::Describe(Fields& f) { f("level", _level, Positive); }

void RarityLevelCap::Describe(Fields& f) { f("levelCaps", _levelCaps, NotEmpty); }

void RarityLevelCap::OnLoaded(Fields& f) {
    for (const auto& [rarity, cap] : _levelCaps) {
        if (cap < 1) f.Error("levelCaps", "a level cap must be at least 1");
    }
}

bool RarityLevelCap::Covers(const RaritySO& rarity) const {
    return _levelCaps.Contains(Ref<RaritySO>(const_cast<RaritySO&>(rarity)));
}

// The rarity must be listed; `EquipmentManager::OnLoaded` checks this through `Covers` for designs
// and merge rules.
int RarityLevelCap::GetLevelCapFor(const Equipment& equipment) const { return _levelCaps.At(equipment.Rarity); }

}  // namespace Korvane
