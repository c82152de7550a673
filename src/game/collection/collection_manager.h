#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/collection/collection.h"
#include "game/collection/collection_progression.h"

namespace Korvane {

class LevelManager;
class MoxItem;
class PerkSO;

/// The two books, of tank items and of perks, and the steps by which items and perks are released for drops.
///
/// It wakes after the item manager and the perk system, whose lists name the entries.
class CollectionManager final : public Component {
public:
    void Describe(Fields& f) override;

    int Size() const { return Items.Size() + Perks.Size(); }
    int Count() const { return Items.Count + Perks.Count; }

    bool HasUnlockedCollectable() const { return Items.HasUnlockedCollectable() || Perks.HasUnlockedCollectable(); }
    bool HasUnlockedCollectable(Collections::Type type) const;
    /// None for a type that has no book.
    const Collection* GetCollection(Collections::Type type) const;
    Collection* GetCollection(Collections::Type type) {
        return const_cast<Collection*>(std::as_const(*this).GetCollection(type));
    }

    /// What may drop of these, in their order.
    std::vector<Ref<MoxItem>> Filter(std::vector<Ref<MoxItem>> items) const;
    std::vector<Ref<PerkSO>> Filter(std::vector<Ref<PerkSO>> perks) const;

    /// The unlocked level from which the books record anything.
    int MinimumLevel = 4;
    Collection Items;
    Collection Perks;

private:
    void OnWake() override;
    void OnLevelCompleted();
    void UpdateUnlocked();

    CollectionProgression<MoxItem> _itemsProgression;
    CollectionProgression<PerkSO> _perksLock;
    Ref<LevelManager> _levelManager;
};

}  // namespace Korvane
