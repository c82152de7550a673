/*
 * Tracks where each item is with one set each for the tank, the pipe and play, while the bag holds
 * templates. `SpawnAllItems` turns the bag into pooled instances, `AddItemToPipeline` puts them
 * into capsules, and `PlayItem` runs their effect and ends in `ItemActionFinished`, which refills
 * the bag and releases the pipe. The drop and the plays are routines that span many frames, so
 * `DespawAllItems` has to stop them before it empties the sets.
 */
#include "game/claw/item_manager.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "framework/sound/play_sound.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_capsule.h"
#include "game/claw/items_handler.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/effects/effect_action.h"
#include "game/run/game_manager.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "services/provider.h"

namespace Korvane {

namespace {

constexpr float SecondsBetweenDrops = 0.05f;

Ref<Character> HeroCharacter() { return Singleton::Get<Player>()->Character(); }

SpawnPose PoseOf(const MoxItem& item) { return {item.Owner().Position(), item.Owner().Rotation()}; }

}  // namespace

void ItemManager::Describe(Fields& f) {
    f("Items", Items, Template);
    f("ItemsToSpawnFirst", ItemsToSpawnFirst, Template);
    f("StartingItems", StartingItems, Template);
    f("capsuleColor", _capsuleColor);
    f("dupCapsuleColor", _dupCapsuleColor);
    f("playSFX", _playSFX);
    f("spawnSFX", _spawnSFX);
    f("despawnVFX", _despawnVFX, Template);
}

// A saved bag finds its items by name, in the catalogue.
void ItemManager::OnLoaded(Fields& f) {
    // The checks below read the name of each entry, so they are skipped while one is null.
    if (Contains(Items, nullptr)) return;
    for (const Ref<MoxItem>& item : Items) {
        // The search returns the first match, so a second item of the same name finds the other
        // one and is reported.
        if (FindItemByName(item->Name) != item) f.Error("Items", "two items are named '" + item->Name + "'");
    }
    for (const Ref<MoxItem>& item : StartingItems) {
        if (item && !Contains(Items, item)) f.Error("StartingItems", "'" + item->Name + "' is not among the Items");
    }
}

Ref<MoxItem> ItemManager::FindItemByName(std::string_view name) const {
    const auto found =
        std::find_if(Items.begin(), Items.end(), [&](const Ref<MoxItem>& item) { return item->Name == name; });
    return found == Items.end() ? Ref<MoxItem>() : *found;
}

void ItemManager::OnWake() {
    // A manager that does not become the singleton subscribes to nothing, so events are not
    // handled twice.
    if (!Singleton::Set(this)) return;
    Singleton::Get<GameManager>()->onReturnToHome.Add(this, &ItemManager::DespawAllItems);
    Singleton::Get<FightManager>()->onBattleEnded.Add(this, &ItemManager::BlockPipeline);
    Singleton::Get<FightManager>()->onBattleStart.Add(this, &ItemManager::UnblockPipeline);
    Singleton::Get<TurnManager>()->onTurnEnded.Add(this, &ItemManager::AddDeletedItem);
}

// The bag and the tank

void ItemManager::SpawnAllItems() {
    if (_itemsToSpawn.empty()) return;
    _spawnSFX->PlayEffect();
    StartRoutine(DropBag());
}

Routine ItemManager::DropBag() {
    const Ref<Character> user = HeroCharacter();
    const ItemList first = TakeFirstItems();
    size_t next = 0;
    // Drops half of them, rounded down, plus one: 3 of 5, 3 of 4, and both of 2. The rest wait
    // until the bag is empty.
    while (next < first.size() && next <= first.size() / 2) {
        Spawn(user, first[next++]);
        co_await Seconds(SecondsBetweenDrops);
    }

    Random::Shuffle(_itemsToSpawn);
    // Each template leaves the bag just before it spawns. Stopping the routine leaves the others
    // in the bag, and templates added meanwhile are dropped at the end.
    while (!_itemsToSpawn.empty()) {
        const Ref<MoxItem> prefab = _itemsToSpawn.front();
        _itemsToSpawn.erase(_itemsToSpawn.begin());
        Spawn(user, prefab);
        co_await Seconds(SecondsBetweenDrops);
    }

    while (next < first.size()) {
        Spawn(user, first[next++]);
        co_await Seconds(SecondsBetweenDrops);
    }
}

ItemManager::ItemList ItemManager::TakeFirstItems() {
    const auto isFirst = [this](const Ref<MoxItem>& item) { return Contains(ItemsToSpawnFirst, item); };
    ItemList first;
    // Copies from the back, so a bag of A, x, B yields B, A when A and B are to go first. The
    // erase uses the same test, so no copy is dropped twice.
    std::copy_if(_itemsToSpawn.rbegin(), _itemsToSpawn.rend(), std::back_inserter(first), isFirst);
    std::erase_if(_itemsToSpawn, isFirst);
    return first;
}

Ref<MoxItem> ItemManager::Spawn(Ref<Character> user, Ref<MoxItem> prefab) {
    const Ref<MoxItem> item = Handler->Spawn(prefab);
    item->Initialize(user, prefab);
    AddToTank(*item);
    return item;
}

ItemManager::ItemList ItemManager::Spawn(Ref<Character> user, Ref<MoxItem> prefab, int amount) {
    // An amount of zero or less gives an empty list.
    ItemList items;
    while (Count(items) < amount) items.push_back(Spawn(user, prefab));
    return items;
}

void ItemManager::ReplaceItem(Ref<MoxItem> toReplace, Ref<MoxItem> newItemPrefab) {
    // Everything needed is read before the old item goes back to the pool, where its object may be
    // reused.
    const SpawnPose pose = PoseOf(*toReplace);
    const Vec2 scale = toReplace->Owner().LocalScale();
    const Ref<Character> user = toReplace->User;
    DespawnItem(*toReplace);

    const Ref<MoxItem> item = Pool::Spawn(newItemPrefab, nullptr, pose);
    // Has to follow the spawn, as do the user and template, because `MoxItem::OnEnable` sets the
    // scale to 1 and the user to the player's character.
    item->Owner().SetLocalScale(scale);
    item->Initialize(user, newItemPrefab);
    AddToTank(*item);
}

void ItemManager::DespawnItem(MoxItem& item) {
    RemoveFromTank(item);
    Pool::Despawn(item.Owner());
}

void ItemManager::AddToTank(MoxItem& item) {
    // Added before the event, so that listeners already find the item in the tank.
    _itemsInTank.Add(item);
    onItemSpawned.Raise(item);
}

void ItemManager::RemoveFromTank(MoxItem& item) {
    _itemsInTank.Remove(item);
    // Leaving the tank cancels the pending return, so an item that is played does not reach the
    // bag a second time at the end of the turn.
    DeletedItem.Remove(item);
}

void ItemManager::ReturnToBag(const MoxItem& item) {
    if (!item.IsOneTimer && item.Prefab) AddItemToSpawn(item.Prefab);
}

void ItemManager::AddDeletedItem(Ref<ITurnEntity> turn) {
    if (!turn.As<Hero>()) return;
    // The set is swapped out first, because `DespawnItem` removes from `DeletedItem` during the
    // loop.
    for (MoxItem* item : std::exchange(DeletedItem, {})) {
        if (item->Prefab) AddItemToSpawn(item->Prefab);
        DespawnItem(*item);
    }
}

// The pipe

void ItemManager::AddItemToPipeline(MoxItem& item, const IPipeUser::AddCallback& onAdded) {
    RemoveFromTank(item);
    // Such an item never rides the pipe: `onAdded` is not called and `onItemEnteredPipeline` is
    // not raised.
    if (item.IsPlayedOnEnter) return PlayItem(HeroCharacter(), item);

    // Read now: the pipe moves its rider at once.
    const SpawnPose pose = PoseOf(item);
    Encapsulate(item, _capsuleColor, onAdded);
    if (IsDuplicated(item)) {
        // The clone is not tested for duplication itself, so one item gives at most one copy.
        // Marked as one-time after the spawn, which resets the flag, it is not returned to the
        // bag: two capsules ride, one template comes back.
        const Ref<MoxItem> clone = Pool::Spawn(Ref(&item), nullptr, pose);
        clone->Initialize(item.User, item.Prefab);
        clone->IsOneTimer = true;
        Encapsulate(*clone, _dupCapsuleColor, onAdded);
    }
    onItemEnteredPipeline.Raise(item);
}

void ItemManager::Encapsulate(MoxItem& item, Color color, const IPipeUser::AddCallback& onAdded) {
    item.Withdraw();
    // Must precede `onAdded`, since `MoxItem::OnEnter` looks in this set to ignore an item that is
    // already riding.
    _itemsInPipeline.Add(item);
    item.Capsule().SetCapsuleColor(color);
    onAdded(item);
}

bool ItemManager::IsDuplicated(MoxItem& item) const {
    return std::any_of(_duplicators.begin(), _duplicators.end(),
                       [&](const auto& entry) { return entry.first && entry.second(item); });
}

void ItemManager::UnblockPipeline() {
    _lockPipeline = false;
    UnlockPipe();
}

void ItemManager::UnlockPipe() {
    if (Handler) Handler->UnlockPipe();
}

// Playing

void ItemManager::PlayItem(Ref<Character> character, Ref<MoxItem> item) {
    // A second call for an item already in play does nothing.
    if (!_itemsInPlay.Add(item)) return;
    RemoveFromTank(*item);
    ItemActionStarted(*item);
    item->Withdraw();

    const bool isBlocked = item->User && !item->User->CanLaunchAction();
    // A blocked item still goes through the finish, so its start and end events stay paired and
    // the pipe moves on.
    if (isBlocked) item->User->OnActionBlocked();
    if (isBlocked || !item->Effect()) return ItemActionFinished(*item);
    StartRoutine(PlayAction(character, item));
}

Routine ItemManager::PlayAction(Ref<Character> character, Ref<MoxItem> item) {
    const Ref<EffectAction> action = item->Effect();
    const SharedEffectData data = EffectData::Make(item->User, character);
    co_await action->Play(data);
    action->Cleanup();

    // At most one extra play follows, with the same data and a cleanup of its own.
    if (data->Source && data->Source->Stats[StatType::ComboRate] > Random::Value()) {
        data->Source->ExtraAttack();
        co_await action->Play(data);
        action->Cleanup();
    }
    ItemActionFinished(*item);
}

void ItemManager::ItemActionStarted(MoxItem& item) {
    if (item.IsPlayedOnEnter) return;
    // Raised before the item leaves the pipe set, so the turn's end check sees it in one or the
    // other.
    _isItemPlaying = true;
    _itemsInPipeline.Remove(item);
    _playSFX->PlayEffect();
    Services::Sdk().LightImpulse();
    Singleton::Get<FightManager>()->onActionStarted.Raise(HeroCharacter());
    onItemActionStarted.Raise(item);
}

void ItemManager::ItemActionFinished(MoxItem& item) {
    // A play that clears the tank has been put away already, but runs on to here.
    if (!_itemsInPlay.Remove(item)) return;
    ReturnToBag(item);
    Pool::Despawn(item.Owner());
    if (item.IsPlayedOnEnter) return;

    // Lowered before the events, because the minigame checks for the end of the turn in
    // `onItemActionEnded`.
    _isItemPlaying = false;
    Singleton::Get<FightManager>()->onActionEnded.Raise(HeroCharacter());
    onItemActionEnded.Raise(item);
    // Read after the events, since a listener may have ended the battle and blocked the pipe.
    if (!_lockPipeline) UnlockPipe();
}

// Clearing

void ItemManager::DespawnItemsInPipeline() {
    // The pipe lets go of its riders before they return to the pool.
    if (Handler) Handler->ClearPipe();
    for (MoxItem* item : std::exchange(_itemsInPipeline, {})) Pool::Despawn(item->Owner());
}

void ItemManager::RecallItemsInPipeline() {
    for (const MoxItem* item : _itemsInPipeline) ReturnToBag(*item);
    DespawnItemsInPipeline();
}

void ItemManager::DespawAllItems() {
    if (_isDespawning) return;
    StopAllRoutines();
    for (MoxItem* item : std::exchange(_itemsInPlay, {})) {
        // A stopped routine does not reach its own cleanup, so it is done here.
        if (item->Effect()) item->Effect()->Cleanup();
        Pool::Despawn(item->Owner());
    }
    for (MoxItem* item : std::exchange(_itemsInTank, {})) {
        if (item->Owner().IsActive()) Pool::Spawn(_despawnVFX, nullptr, {item->Owner().Position(), 0});
        Pool::Despawn(item->Owner());
    }
    DespawnItemsInPipeline();
    DeletedItem.Clear();
    _isItemPlaying = false;
    // The stopped plays would have released the pipe, so it is released here, even while blocked.
    UnlockPipe();
}

}  // namespace Korvane
