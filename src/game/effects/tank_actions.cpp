/*
 * Changes the items in the tank, the claws and the player's currency. `ItemAction` chooses its
 * items up front, sends a projectile to each and makes the change in `Reach` when it lands. In
 * between, an item is reserved by a null `Prefab` if it is being spawned, or by its entry in
 * `DeletedItem` if it is being deleted; deleting and swapping skip both kinds through
 * `IsWithinReach`. Spawned items are also kept in `_undelivered`, so that `Cleanup` can release
 * those whose projectile never arrived.
 */
#include "game/effects/tank_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/text_setters.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/economy/currency_so.h"
#include "game/run/level_difficulty_multiplier.h"

namespace Korvane {

namespace {

constexpr float ScaleSeconds = 0.5f;
constexpr float PopupSeconds = 2;
constexpr Vec2 OutOfSight{0, -100};
constexpr Color LossColor{1, 0, 0};

/// Neither waiting for its projectile nor deleted.
bool IsWithinReach(const ItemManager& manager, Ref<MoxItem> item) {
    return item->Prefab && !manager.DeletedItem.Contains(item);
}

// Returns the popup so that the caller can still colour it. It goes back to the pool by itself.
Ref<SetText> ShowPopup(Ref<SetText> original, Vec2 position, std::string text) {
    const Ref<SetText> popup = Pool::Spawn(original, nullptr, {position, 0});
    Pool::DespawnAfter(popup->Owner(), PopupSeconds);
    popup->Write(std::move(text));
    return popup;
}

}  // namespace

void ItemAction::Scale_s::Describe(Fields& f) {
    f("Scale", Scale, Positive);
    f("Ignore", Ignore, Template);
}

void ItemAction::Spawn_s::Describe(Fields& f) { f("Item", Item, Template); }

void ItemAction::Describe(Fields& f) {
    f("type", _type);
    f("amount", _amount, NonNegative);
    f("scaleData", _scaleData);
    f("spawnData", _spawnData);
    f("delay", _delay, NonNegative);
    f("projectileLifetime", _projectileLifetime, Positive);
    f("spawnpoint", _spawnpoint);
    f("projectileVFX", _projectileVFX, Template);
    f("explosionVFX", _explosionVFX, Template);
    // Relies on `_type` having been read by the first line of this method.
    if (_type == ActionType::Spawn && !f.Has("spawnData")) f.Error("spawning needs spawnData");
}

Routine ItemAction::Play(SharedEffectData data) {
    const Items chosen = _type == ActionType::Spawn    ? SpawnHidden(data->Source)
                         : _type == ActionType::Delete ? MarkDeleted()
                                                       : ChooseToScale();
    // The loop below waits between launches, and items may disappear meanwhile, so each is held by
    // a reference that can tell.
    const std::vector<LifeRef<MoxItem>> items(chosen.begin(), chosen.end());
    const LifeRef<Character> source = data->Source;
    for (const LifeRef<MoxItem>& item : items) {
        if (item) Launch(source, item);
        co_await Seconds(_delay);
    }
    // The loop has already waited once after the last launch. Scaling 3 items with a delay of 0.1
    // and a lifetime of 0.5 takes 0.3 + 0.5 + 0.5 = 1.3 seconds, plus the frame below.
    co_await Seconds(_projectileLifetime + (_type == ActionType::Scale ? ScaleSeconds : 0));
    co_await NextFrame();
}

void ItemAction::Cleanup() {
    // Emptying the list first makes a second call harmless, as when `OnDisable` follows a cleanup.
    // Items that were delivered on time are still listed, and `Deliver` ignores them.
    for (const LifeRef<MoxItem>& item : std::exchange(_undelivered, {})) {
        if (item) Deliver(*item.Get());
    }
}

ItemAction::Items ItemAction::SpawnHidden(Ref<Character> user) {
    Items items = Singleton::Get<ItemManager>()->Spawn(user, _spawnData.Item, _amount);
    for (const Ref<MoxItem>& item : items) {
        item->Hide();
        item->Prefab = nullptr;
        _undelivered.emplace_back(item);
    }
    return items;
}

ItemAction::Items ItemAction::MarkDeleted() const {
    ItemManager& manager = *Singleton::Get<ItemManager>();
    Items items = ShuffledCandidates();
    std::erase_if(items, [&](Ref<MoxItem> item) { return !IsWithinReach(manager, item); });
    // Being stable, the sort keeps the shuffled order among items of equal rarity, so ties are
    // settled at random.
    std::stable_sort(items.begin(), items.end(),
                     [](const MoxItem* a, const MoxItem* b) { return a->Rarity > b->Rarity; });
    // An amount of 5 with 3 candidates gives 3. Growing the list instead would add null items.
    items.resize(std::min(_amount, Count(items)));
    // Marked now rather than on arrival, so that no other deletion or swap picks the item while
    // the projectile flies.
    for (const Ref<MoxItem>& item : items) manager.DeletedItem.Add(item);
    return items;
}

ItemAction::Items ItemAction::ChooseToScale() const {
    Items items = ShuffledCandidates();
    // An item already at that size would change nothing: the others go first.
    std::stable_partition(items.begin(), items.end(), [this](const Ref<MoxItem>& item) {
        // For a target scale of 1.5, an item at 1 differs by 0.5 and goes to the front, while one
        // at 1.5 goes to the back and is taken only if the others run out. The tolerance absorbs
        // float rounding.
        return std::abs(item->Owner().LocalScale().x - _scaleData.Scale) > 0.001f;
    });
    items.resize(std::min(_amount, Count(items)));
    return items;
}

ItemAction::Items ItemAction::ShuffledCandidates() const {
    Items items = Singleton::Get<ItemManager>()->ItemsInTank().Values();
    std::erase_if(items, [this](const MoxItem* item) { return Contains(_scaleData.Ignore, item->Prefab); });
    Random::Shuffle(items);
    return items;
}

void ItemAction::Launch(LifeRef<Character> source, LifeRef<MoxItem> item) {
    const Ref<SceneObject> projectile =
        Pool::Spawn(_projectileVFX, nullptr, {_spawnpoint->Position(), _spawnpoint->Rotation()});
    const auto arrive = [=, self = Ref(this)] {
        Pool::Despawn(*projectile);
        // If the source has left, nothing happens to the item. A spawned one then stays hidden
        // until `Cleanup` delivers it.
        if (self && source && item) self->Reach(*item.Get());
    };
    // Aims at where the item is now. The explosion in `Reach` uses the item's position on arrival.
    Tweens::Move(*projectile, item->Owner().Position(), _projectileLifetime).SetEase(Ease::Linear).OnComplete(arrive);
}

void ItemAction::Reach(MoxItem& item) {
    // The claw may have got to it first.
    if (!Singleton::Get<ItemManager>()->ItemsInTank().Contains(item)) return;

    Pool::Spawn(_explosionVFX, nullptr, {item.Owner().Position(), item.Owner().Rotation()});
    switch (_type) {
    case ActionType::Spawn: Deliver(item); break;
    case ActionType::Delete:
        // The item is parked rather than despawned here. `MarkDeleted` has already listed it in
        // `DeletedItem`.
        item.SetPhysics(false);
        item.Owner().SetPosition(OutOfSight);
        break;
    case ActionType::Scale:
        Tweens::Scale(item.Owner(), _scaleData.Scale, ScaleSeconds).SetEase(Ease::OutBack).OnFixedSteps();
        break;
    }
}

void ItemAction::Deliver(MoxItem& item) {
    // A set `Prefab` means it was delivered before, by its projectile or by `Cleanup`, whichever
    // came first.
    if (item.Prefab) return;
    item.Prefab = _spawnData.Item;
    item.SetCapsuleMode(false);
    item.SetPhysics(true);
}

void SwapItemAction::Describe(Fields& f) {
    f("itemSwapDico", _itemSwapDico, Template);
    f("swapVFX", _swapVFX, Optional, Template);
}

Routine SwapItemAction::Play(SharedEffectData) {
    ItemManager& manager = *Singleton::Get<ItemManager>();
    std::vector<Ref<MoxItem>> items = manager.ItemsInTank().Values();
    // The list is complete before the first replacement, so with A to B and B to A as pairs, a new
    // B is not turned back into A. The filter also guarantees that `At` finds its key.
    std::erase_if(items, [&](Ref<MoxItem> item) {
        return !IsWithinReach(manager, item) || !_itemSwapDico.Contains(item->Prefab);
    });
    for (const Ref<MoxItem>& item : items) {
        if (_swapVFX) Pool::Spawn(_swapVFX, nullptr, {item->Owner().Position()});
        manager.ReplaceItem(item, _itemSwapDico.At(item->Prefab));
    }
    co_await NextFrame();
}

void ClawAction::Describe(Fields& f) {
    f("amount", _amount, NonNegative);
    f("popup", _popup, Template);
    f("offset", _offset);
}

Routine ClawAction::Play(SharedEffectData) {
    // Written from `_amount`, not from a count of the claws that were removed.
    ShowPopup(_popup, Owner().Position() + _offset, "-" + ToString(_amount));
    for (int i = 0; i < _amount; ++i) Singleton::Get<ClawManager>()->DespawnClaw();
    co_await NextFrame();
}

void CurrencyAction::Describe(Fields& f) {
    TargetedAction::Describe(f);
    f("type", _type);
    f("currency", _currency);
    f("amount", _amount, NonNegative);
    f("onSelf", _onSelf);
    f("popupVFX", _popupVFX, Template);
    f("offset", _offset);
    f("spawnRange", _spawnRange, NonNegative);
}

Routine CurrencyAction::Play(SharedEffectData, Ref<Character> target) {
    const SceneObject& anchor = _onSelf ? Owner() : target->Owner();
    const Vec2 position = anchor.Position() + _offset + Random::InsideUnitCircle() * _spawnRange;
    if (_type == ActionType::Steal) {
        ShowPopup(_popupVFX, position, "-" + ToString(_amount))->SetColor(LossColor);
        // Takes no more than there is: stealing 10 from a balance of 4 consumes 4, and a balance
        // below 0 gives 0.
        _currency->Consume(std::max(std::min<double>(_amount, _currency->Amount()), 0.0));
    } else {
        // Popups are pooled, so this one may still have the colour of an earlier loss.
        ShowPopup(_popupVFX, position, ToString(_amount))->SetColor({});
        _currency->Add(Singleton::Get<LevelDifficultyMultiplier>()->GetCoinMultiplier(_amount));
    }
    co_await NextFrame();
}

}  // namespace Korvane
