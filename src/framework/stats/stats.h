#pragma once

#include <memory>

#include "engine/core/collections.h"
#include "engine/core/event.h"
#include "engine/data/data_node.h"
#include "framework/stats/stat.h"
#include "framework/stats/stat_type.h"

namespace Engine {
class Fields;
}

namespace Korvane {

/// The stat table of one fighter or asset, which announces every change. Data writes `{MaxHealth: 60, CritRate: 0.05}`.
///
/// It holds only the types that it was given: asking for another is a checked failure.
class Stats : public Object {
public:
    using Dictionary = OrderedMap<StatType, std::shared_ptr<Stat>>;

    Stats() = default;
    /// Shares the stats of `dictionary`.
    explicit Stats(Dictionary dictionary) : StatDictionnary(std::move(dictionary)) {}

    /// A copy has stats of its own, with the same modifiers. Listeners are never copied, and stay through an
    /// assignment.
    Stats(const Stats& other);
    Stats& operator=(const Stats& other);

    void Read(Fields& fields, const DataNode& node);

    float operator[](StatType type) const { return Get(type).Value(); }
    /// Changes made through it are not announced.
    Stat& Get(StatType type) const;

    /// Replaces the stat of that type, with no event.
    void Add(StatType type, Stat stat);

    void AddModifier(StatType type, std::shared_ptr<StatModifier> modifier);

    /// These three announce every stat that they look at, changed or not.
    void RemoveModifiers(StatType type, const Object* source);
    void RemoveModifiers(const Object* source);
    void Clear();

    template <class Owner, class Method>
    void AddListener(Owner* owner, Method method) {
        onStatChanged.Add(owner, method);
    }
    template <class Method>
    void RemoveListener(const Object* owner, Method method) {
        onStatChanged.Remove(owner, method);
    }

    Dictionary StatDictionnary;
    Event<StatType, float> onStatChanged;

private:
    void Announce(StatType type) const { onStatChanged.Raise(type, (*this)[type]); }
};

}  // namespace Korvane
