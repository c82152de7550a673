#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "framework/stats/stat_modifier.h"
#include "framework/stats/stat_type.h"
#include "game/economy/currency_price.h"
#include "game/economy/item_so.h"

namespace Korvane {

class CurrencySO;
class IEquipmentBehaviour;

namespace Equipments {
class Data;
}

/// One slot of the hero, such as the helmet: `{Name: helmet, localization: equipment_type_helmet, Icon: ...,
/// CurrencySO: currencies/helmet_fragments, UpgradePricesScaling: [...]}`.
///
/// `UpgradePricesScaling` holds one price curve for each currency that an upgrade costs, evaluated at the level less 1.
class EquipmentTypeSO final : public Asset {
public:
    void Describe(Fields& f) override;

    std::string FormatedName() const { return Translate(_localization); }

    std::string Name;
    Sprite Icon;
    /// The type's fragments, in which its upgrades are mostly paid.
    Ref<Korvane::CurrencySO> CurrencySO;
    std::vector<CurrencyPriceScaling> UpgradePricesScaling;

private:
    TextKey _localization;
};

/// One number of a piece of equipment, which becomes a modifier of the player's stats while the piece is worn.
///
/// A design holds the templates; each live piece has `Clone`s of its own, whose `Value` follows its rarity and level.
class EquipmentStat : public Record {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<StatModifier> Build(const Object* source) const {
        return std::make_shared<StatModifier>(Value, Type, source);
    }
    virtual std::unique_ptr<EquipmentStat> Clone() const = 0;
    virtual void Initialize(const RaritySO& rarity, int level) = 0;
    virtual void Add(Equipments::Data& data) = 0;
    virtual void Remove(Equipments::Data& data) = 0;

    float BaseValue = 0;
    Korvane::StatType StatType = Korvane::StatType::MaxHealth;
    StatModType Type = StatModType::Flat;
    /// What it adds now.
    float Value = 0;
};

/// The stat of this game: `BaseValue` × (1 + `rarityGrowth` × rank) × (1 + `levelGrowth`)^(level − 1), in single
/// precision. Data writes `{BaseValue: 0.05, StatType: MaxHealth, Type: PercentAdd}`.
class MoxalandEquipmentStat final : public EquipmentStat {
public:
    void Describe(Fields& f) override;

    std::unique_ptr<EquipmentStat> Clone() const override { return std::make_unique<MoxalandEquipmentStat>(*this); }
    void Initialize(const RaritySO& rarity, int level) override;
    /// To the stats of the data's player.
    void Add(Equipments::Data& data) override;
    void Remove(Equipments::Data& data) override;

private:
    float _rarityGrowth = 0.1f;
    float _levelGrowth = 0.2f;
};

/// A skill that a design has from a rarity on: `{Rarity: rarities/rare, Description: "10", LocalizationKey: ...,
/// Behaviour: {...}}`. Its text is the translation of `LocalizationKey` with `Description` as {0}.
struct EquipmentQualitySkill {
    void Describe(Fields& f);

    std::string LocalizedDescription() const { return Translate(LocalizationKey, Description); }
    /// Whether a piece of that rarity has it.
    bool IsActiveAt(const RaritySO& rarity) const;

    Ref<RaritySO> Rarity;
    std::string Description;
    TextKey LocalizationKey;
    /// Shared by every piece of the design.
    std::shared_ptr<IEquipmentBehaviour> Behaviour;
};

/// The design of a piece of equipment. Its `Id` names it in saves and merge rules, and its `rarity` is that of a piece
/// found without one.
class EquipmentSO final : public ItemSO {
public:
    void Describe(Fields& f) override;

    /// A piece at level 1 and the design's rarity.
    std::shared_ptr<Item> Create() override;
    /// A record that cannot be read gives a piece at level 1, and an unknown rarity the design's own.
    std::shared_ptr<Item> Deserialize(const Serializer& record) override;

    Ref<EquipmentTypeSO> EquipmentType;
    std::vector<std::unique_ptr<EquipmentStat>> Stats;
    std::vector<EquipmentQualitySkill> QualitySkills;
};

}  // namespace Korvane
