#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/collections.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// The things that one step of a progression releases. Components are named by their templates.
template <class T>
struct CollectionLock {
    void Describe(Fields& f) {
        if constexpr (std::is_base_of_v<Component, T>)
            f("Objects", Objects, NotEmpty, Template);
        else
            f("Objects", Objects, NotEmpty);
    }

    std::vector<Ref<T>> Objects;
};

/// Releases things step by step as the newest unlocked level grows: level L releases steps 0 to L. What is released
/// stays released, and what no step lists is never released.
template <class T>
class CollectionProgression {
public:
    void Describe(Fields& f) { f("Steps", Steps, NotEmpty); }

    void UpdateUnlocked(int level) {
        const int last = std::min(level, static_cast<int>(Steps.size()) - 1);
        for (int step = 0; step <= last; ++step) {
            for (const Ref<T>& object : Steps[step].Objects) Unlocked.Add(object);
        }
    }

    bool IsUnlocked(const Ref<T>& object) const { return Unlocked.Contains(object); }

    /// Those of `objects` that are released, in their order.
    std::vector<Ref<T>> Filter(std::vector<Ref<T>> objects) const {
        std::erase_if(objects, [this](const Ref<T>& object) { return !IsUnlocked(object); });
        return objects;
    }

    std::vector<CollectionLock<T>> Steps;
    OrderedSet<Ref<T>> Unlocked;
};

}  // namespace Korvane
