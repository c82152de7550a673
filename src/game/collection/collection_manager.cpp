/*
 * Fills the two books with the names of the game's items and perks, and keeps two progressions
 * that decide what may drop. Waking reads the books first and then releases everything up to the
 * unlocked level; completing a new level releases more. The Filter overloads consult the
 * progressions alone, so the status of an entry in its book has no influence on drops.
 */
#include "game/collection/collection_manager.h"

#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/perks/perk_so.h"
#include "game/perks/perk_system.h"
#include "game/run/level_manager.h"

namespace Korvane {

using Collections::Type;

void CollectionManager::Describe(Fields& f) {
    f("MinimumLevel", MinimumLevel, NonNegative);
    f("Items", Items, Required);
    f("Perks", Perks, Required);
    f("itemsProgression", _itemsProgression, Required);
    f("perksLock", _perksLock, Required);
}

void CollectionManager::OnWake() {
    Singleton::Set(this);

    std::vector<std::string> items;
    for (const Ref<MoxItem>& item : Singleton::Get<ItemManager>()->Items) items.push_back(item->Name);
    Items.Initialize(items, MinimumLevel);
    std::vector<std::string> perks;
    for (const Ref<PerkSO>& perk : Singleton::Get<PerkSystem>()->AllPerks()) perks.push_back(perk->Name);
    Perks.Initialize(perks, MinimumLevel);

    _levelManager = Singleton::Get<LevelManager>();
    _levelManager->onLevelCompleted.Add(this, &CollectionManager::OnLevelCompleted);
    // The released sets are not saved here but worked out again from the level on each wake.
    UpdateUnlocked();
}

void CollectionManager::OnLevelCompleted() {
    if (_levelManager->IsNewLevel) UpdateUnlocked();
}

// The whole level is passed, not the difference, because the progressions go through their steps
// from 0 each time. With 5 steps, level 2 releases steps 0 to 2 and level 7 releases 0 to 4.
void CollectionManager::UpdateUnlocked() {
    const int level = _levelManager->LevelUnlocked();
    _itemsProgression.UpdateUnlocked(level);
    _perksLock.UpdateUnlocked(level);
}

bool CollectionManager::HasUnlockedCollectable(Type type) const {
    const Collection* collection = GetCollection(type);
    return collection && collection->HasUnlockedCollectable();
}

const Collection* CollectionManager::GetCollection(Type type) const {
    switch (type) {
    case Type::Items: return &Items;
    case Type::Perks: return &Perks;
    }
    return nullptr;
}

std::vector<Ref<MoxItem>> CollectionManager::Filter(std::vector<Ref<MoxItem>> items) const {
    return _itemsProgression.Filter(std::move(items));
}

std::vector<Ref<PerkSO>> CollectionManager::Filter(std::vector<Ref<PerkSO>> perks) const {
    return _perksLock.Filter(std::move(perks));
}

}  // namespace Korvane
