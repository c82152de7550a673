#pragma once

#include <vector>

#include "framework/stats/stat_modifier_builders.h"
#include "framework/upgrades/upgrade.h"
#include "game/heroes/hero_data.h"

namespace Korvane {

/// Adds a modifier to one of a hero's stats.
class StatUpgrade final : public IUpgrade<HeroData>, public StatModifierBuilder {
public:
    void Describe(Fields& f) override { StatModifierBuilder::Describe(f); }

    void Apply(HeroData& data) override { Apply(*data.Stats); }
    void Apply(Stats& stats) const;
};

/// Adds an item to a hero's starting bag. Data writes just the item.
class ItemUpgrade final : public IUpgrade<HeroData> {
public:
    void Read(Fields& fields, const DataNode& node);
    void Apply(HeroData& data) override { data.StarterItems.push_back(Item); }

    Ref<MoxItem> Item;
};

/// Adds a perk to those a hero starts with. Data writes just the perk.
class PerkUpgrade final : public IUpgrade<HeroData> {
public:
    void Read(Fields& fields, const DataNode& node);
    void Apply(HeroData& data) override { data.StarterPerks.push_back(Perk); }

    Ref<PerkSO> Perk;
};

/// Everything that one level grants a hero.
struct HeroUpgrade_s {
    void Describe(Fields& f);
    void Apply(HeroData& data);

    std::vector<StatUpgrade> StatUpgrades;
    std::vector<ItemUpgrade> ItemUpgrades;
    std::vector<PerkUpgrade> PerkUpgrades;
};

}  // namespace Korvane
