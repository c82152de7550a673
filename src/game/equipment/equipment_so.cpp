/*
 * Reads the designs, types, stats and skills of equipment from data, and makes live pieces from a
 * design or a save. Initialize works out a stat's Value from rarity and level; Add then puts a
 * modifier built from it on the player, and Remove takes it off again. Create and Deserialize both
 * end in an Equipment.
 */
#include "game/equipment/equipment_so.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/prefs/json_record.h"
#include "framework/rarity/rarity_manager.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/equipment/equipment.h"
#include "game/equipment/equipment_behaviours.h"
#include "game/run/player.h"

namespace Korvane {

void EquipmentTypeSO::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    f("localization", _localization);
    f("Icon", Icon);
    f("CurrencySO", CurrencySO);
    f("UpgradePricesScaling", UpgradePricesScaling, NotEmpty);
}

// Value is not read from data: it stays 0 until Initialize computes it.
void EquipmentStat::Describe(Fields& f) {
    f("BaseValue", BaseValue);
    f("StatType", StatType, Required);
    f("Type", Type);
}

void MoxalandEquipmentStat::Describe(Fields& f) {
    EquipmentStat::Describe(f);
    f("rarityGrowth", _rarityGrowth, NonNegative);
    f("levelGrowth", _levelGrowth, NonNegative);
}

// Starts from BaseValue each time, so repeated calls do not pile up. With growths of 0.1 and 0.2,
// a base of 10 at rarity order 2 and level 3 gives 10 × 1.2 × 1.44 = 17.28. Level 1 leaves the
// level factor at 1.
void MoxalandEquipmentStat::Initialize(const RaritySO& rarity, int level) {
    const float rarityFactor = 1 + _rarityGrowth * static_cast<float>(rarity.Order);
    const float levelFactor = std::pow(1 + _levelGrowth, static_cast<float>(level - 1));
    Value = BaseValue * rarityFactor * levelFactor;
}

// The cast is to a reference, so data of another kind throws std::bad_cast. The stat itself is the
// modifier's source.
void MoxalandEquipmentStat::Add(Equipments::Data& data) {
    dynamic_cast<PlayerEquipmentData&>(data).Player->Stats.AddModifier(StatType, Build(this));
}

// Finds the modifiers by this object's address, so the same stat that was added has to remove
// them; a clone would not match.
void MoxalandEquipmentStat::Remove(Equipments::Data& data) {
    dynamic_cast<PlayerEquipmentData&>(data).Player->Stats.RemoveModifiers(StatType, this);
}

void EquipmentQualitySkill::Describe(Fields& f) {
    f("Rarity", Rarity);
    f("Description", Description);
    f("LocalizationKey", LocalizationKey);
    f("Behaviour", Behaviour, Optional);
}

bool EquipmentQualitySkill::IsActiveAt(const RaritySO& rarity) const { return rarity.CompareTo(*Rarity) >= 0; }

void EquipmentSO::Describe(Fields& f) {
    ItemSO::Describe(f);
    f("EquipmentType", EquipmentType);
    f("Stats", Stats, NotEmpty);
    f("QualitySkills", QualitySkills);
    // Checked after the base has described itself. Deserialize falls back on this rarity when a
    // saved one is unknown.
    if (!rarity) f.Error("rarity", "a design needs the rarity at which it is found");
}

std::shared_ptr<Item> EquipmentSO::Create() { return std::make_shared<Equipment>(*this); }

// Never answers null: an unreadable record, an unknown rarity and a level below 1 each have a
// fallback. The level is not held to a cap here.
std::shared_ptr<Item> EquipmentSO::Deserialize(const Serializer& record) {
    const std::optional<EquipmentSerializer> saved = JsonRecord::Read<EquipmentSerializer>(record.Data);
    if (!saved) return Create();
    Ref<RaritySO> savedRarity = Singleton::Get<RarityManager>()->GetRarity(saved->Rarity);
    if (!savedRarity) {
        Log::Warning("saved equipment '{}' has the unknown rarity '{}': it keeps its own", Id, saved->Rarity);
        savedRarity = rarity;
    }
    int level = saved->Level;
    if (level < 1) {
        Log::Warning("saved equipment '{}' has the level {}: it starts again at 1", Id, level);
        level = 1;
    }
    return std::make_shared<Equipment>(*this, level, savedRarity);
}

}  // namespace Korvane
