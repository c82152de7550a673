/*
 * Puts a stat table on a scene object, with a separate event for modifier changes.
 */
#pragma once

#include "engine/scene/component.h"
#include "framework/stats/stats.h"

namespace Korvane {

/// A stat table as a component.
class StatBehaviour final : public Component {
public:
    void Describe(Fields& f) override;

    // A change made directly on the returned stat raises no event.
    Stat& Get(StatType type) const { return _stats.Get(type); }

    void AddModifier(StatType type, std::shared_ptr<StatModifier> modifier);
    bool RemoveModifier(StatType type, const std::shared_ptr<StatModifier>& modifier);
    bool RemoveAllModifiersFromSource(const Object* source);

    Event<StatType, const Stat&> onStatChanged;

private:
    Stats _stats;
};

}  // namespace Korvane
