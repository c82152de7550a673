/*
 * Turns one upgrade step into grants on a `HeroData`: stat upgrades add a modifier to the table it
 * refers to, while items and perks are appended to its starting lists.
 */
#include "game/heroes/hero_upgrades.h"

#include "framework/stats/stats.h"
#include "game/claw/mox_item.h"
#include "game/perks/perk_so.h"

namespace Korvane {

void StatUpgrade::Apply(Stats& stats) const { stats.AddModifier(StatType, Build(this)); }

void ItemUpgrade::Read(Fields& fields, const DataNode& node) { fields.Read(node, Item); }

void PerkUpgrade::Read(Fields& fields, const DataNode& node) { fields.Read(node, Perk); }

void HeroUpgrade_s::Describe(Fields& f) {
    f("StatUpgrades", StatUpgrades);
    f("ItemUpgrades", ItemUpgrades, Template);
    f("PerkUpgrades", PerkUpgrades);
}

// Keeps no record of having run, so a second call would append the items and perks again;
// `HeroData::Level` is what counts the steps.
void HeroUpgrade_s::Apply(HeroData& data) {
    for (StatUpgrade& upgrade : StatUpgrades) upgrade.Apply(data);
    for (ItemUpgrade& upgrade : ItemUpgrades) upgrade.Apply(data);
    for (PerkUpgrade& upgrade : PerkUpgrades) upgrade.Apply(data);
}

}  // namespace Korvane
