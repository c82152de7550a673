/*
 * Keeps one `Stat` per type and, after a modifier change, raises an event with the recomputed
 * value. Every lookup goes through `Get`, which fails for a type that the table lacks.
 */
#include "framework/stats/stats.h"

#include <fmt/core.h>

#include "engine/data/fields.h"

namespace Korvane {

Stats::Stats(const Stats& other) : Object(other) { *this = other; }

Stats& Stats::operator=(const Stats& other) {
    StatDictionnary = other.StatDictionnary;
    // The copied map still points at the other table's stats, so each is replaced by a clone.
    for (auto& [type, stat] : StatDictionnary) stat = std::make_shared<Stat>(*stat);
    return *this;
}

void Stats::Read(Fields& fields, const DataNode& node) {
    OrderedMap<StatType, float> baseValues;
    fields.Read(node, baseValues);
    // Reading replaces the whole table: types absent from the data are gone, and so are earlier
    // modifiers.
    StatDictionnary.Clear();
    for (const auto& [type, baseValue] : baseValues) Add(type, Stat(baseValue));
}

Stat& Stats::Get(StatType type) const {
    const std::shared_ptr<Stat>* stat = StatDictionnary.Find(type);
    if (!stat) Fail(fmt::format("the stat table has no {}", NameOf(type)));
    return **stat;
}

void Stats::Add(StatType type, Stat stat) { StatDictionnary[type] = std::make_shared<Stat>(std::move(stat)); }

void Stats::AddModifier(StatType type, std::shared_ptr<StatModifier> modifier) {
    Get(type).AddModifier(std::move(modifier));
    Announce(type);
}

void Stats::RemoveModifiers(StatType type, const Object* source) {
    Get(type).RemoveAllModifiersFromSource(source);
    Announce(type);
}

void Stats::RemoveModifiers(const Object* source) {
    // Walks a copy of the map, so a listener that adds a stat does not disturb the loop.
    for (const auto& [type, stat] : Dictionary(StatDictionnary)) RemoveModifiers(type, source);
}

void Stats::Clear() {
    for (const auto& [type, stat] : Dictionary(StatDictionnary)) {
        stat->Clear();
        Announce(type);
    }
}

}  // namespace Korvane
