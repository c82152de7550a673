/*
 * Passes modifier changes straight to the stats of its table and raises its own event with the
 * stat itself. The table's own event is not raised on this path.
 */
#include "framework/stats/stat_behaviour.h"

#include "engine/data/fields.h"

namespace Korvane {

void StatBehaviour::Describe(Fields& f) {
    f("stats", _stats);
    f("onStatChanged", onStatChanged);
}

void StatBehaviour::AddModifier(StatType type, std::shared_ptr<StatModifier> modifier) {
    Get(type).AddModifier(std::move(modifier));
    onStatChanged.Raise(type, Get(type));
}

bool StatBehaviour::RemoveModifier(StatType type, const std::shared_ptr<StatModifier>& modifier) {
    const bool removed = Get(type).RemoveModifier(modifier);
    // Raised even if nothing was removed, whereas removal by source announces only the stats that
    // lost a modifier.
    onStatChanged.Raise(type, Get(type));
    return removed;
}

bool StatBehaviour::RemoveAllModifiersFromSource(const Object* source) {
    bool removedAny = false;
    for (const auto& [type, stat] : _stats.StatDictionnary) {
        if (!stat->RemoveAllModifiersFromSource(source)) continue;
        removedAny = true;
        onStatChanged.Raise(type, *stat);
    }
    return removedAny;
}

}  // namespace Korvane
