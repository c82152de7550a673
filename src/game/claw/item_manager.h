#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "game/claw/pipe.h"

namespace Korvane {

class Character;
class ItemsHandler;
class ITurnEntity;
class MoxItem;
class PlaySound;

/// Follows the items of a battle on their round: from the bag into the tank, down the pipe, into play and back.
///
/// The bag and the designer's lists hold templates; the sets hold pooled instances.
class ItemManager final : public Component {
public:
    using ItemList = std::vector<Ref<MoxItem>>;
    using ItemSet = OrderedSet<Ref<MoxItem>>;

    /// True to have an item that enters the pipe followed by a one-time copy.
    using DuplicatorCheck = std::function<bool(MoxItem&)>;

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// None for a name that is not in the catalogue.
    Ref<MoxItem> FindItemByName(std::string_view name) const;

    // The bag

    /// What the next turn drops into the tank, a template for each copy.
    const ItemList& ItemsToSpawn() const { return _itemsToSpawn; }
    void SetItemsToSpawn(ItemList items) { _itemsToSpawn = std::move(items); }
    void AddItemToSpawn(Ref<MoxItem> item) { _itemsToSpawn.push_back(item); }

    // The tank

    const ItemSet& ItemsInTank() const { return _itemsInTank; }

    /// Starts dropping the bag, one item at a time.
    void SpawnAllItems();

    Ref<MoxItem> Spawn(Ref<Character> user, Ref<MoxItem> prefab);
    ItemList Spawn(Ref<Character> user, Ref<MoxItem> prefab, int amount);

    /// Puts an instance of another template in an item's place, with its pose, size and user.
    void ReplaceItem(Ref<MoxItem> toReplace, Ref<MoxItem> newItemPrefab);

    /// Takes an item out of the tank for the rest of the battle.
    void DespawnItem(MoxItem& item);

    // The pipe and play

    const ItemSet& ItemsInPipeline() const { return _itemsInPipeline; }
    void AddItemToPipeline(MoxItem& item, const IPipeUser::AddCallback& onAdded);

    /// Plays the item's action on `character` and returns the item to the pool.
    void PlayItem(Ref<Character> character, Ref<MoxItem> item);

    /// Items that play on entering the pipe do not count.
    bool IsItemPlaying() const { return _isItemPlaying; }

    /// While it is blocked, the end of one play does not release the next capsule.
    void BlockPipeline() { _lockPipeline = true; }
    void UnblockPipeline();

    /// One check for each owner, which lapses when the owner is destroyed.
    void AddDuplicator(const Object* owner, DuplicatorCheck check) { _duplicators[owner] = std::move(check); }
    void RemoveDuplicator(const Object* owner) { _duplicators.Remove(owner); }

    // Clearing

    /// Empties the pipe. Its items are lost for the battle.
    void DespawnItemsInPipeline();

    /// Empties the pipe into the bag.
    void RecallItemsInPipeline();

    /// Stops the drop and every play, and empties the tank and the pipe. The bag stays as it is.
    void DespawAllItems();

    /// The catalogue: every item that can be found or saved.
    ItemList Items;
    /// About half of these drop before the rest of the bag, and the others after it.
    ItemList ItemsToSpawnFirst;
    /// Every run starts with these.
    ItemList StartingItems;

    /// Tank items that go back into the bag when the hero's turn ends, unless they leave the tank before.
    ItemSet DeletedItem;

    /// The machine enabled last.
    Ref<ItemsHandler> Handler;

    Event<Ref<MoxItem>> onItemSpawned;
    Event<Ref<MoxItem>> onItemEnteredPipeline;
    Event<Ref<MoxItem>> onItemActionStarted;
    Event<Ref<MoxItem>> onItemActionEnded;

private:
    void OnWake() override;
    void OnDisable() override { _isDespawning = true; }

    Routine DropBag();
    ItemList TakeFirstItems();
    void AddToTank(MoxItem& item);
    void RemoveFromTank(MoxItem& item);
    void ReturnToBag(const MoxItem& item);
    void AddDeletedItem(Ref<ITurnEntity> turn);

    void Encapsulate(MoxItem& item, Color color, const IPipeUser::AddCallback& onAdded);
    bool IsDuplicated(MoxItem& item) const;
    void UnlockPipe();

    Routine PlayAction(Ref<Character> character, Ref<MoxItem> item);
    void ItemActionStarted(MoxItem& item);
    void ItemActionFinished(MoxItem& item);

    Color _capsuleColor;
    Color _dupCapsuleColor;
    Ref<PlaySound> _playSFX;
    Ref<PlaySound> _spawnSFX;
    Ref<SceneObject> _despawnVFX;

    ItemList _itemsToSpawn;
    ItemSet _itemsInTank;
    ItemSet _itemsInPipeline;
    ItemSet _itemsInPlay;
    OrderedMap<Ref<const Object>, DuplicatorCheck> _duplicators;
    bool _isItemPlaying = false;
    bool _lockPipeline = false;
    bool _isDespawning = false;
};

}  // namespace Korvane
