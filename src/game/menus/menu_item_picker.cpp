/*
 * Fills a fixed set of slots with item offers and lets one be picked. Open activates the menu and
 * calls Roll, which deals the wave's own rewards first, then drops, and perhaps one item for a
 * video in the last slot. A pick deactivates the menu and calls what Open was given. OnEnable and
 * OnDisable switch the game state and bring back the earlier one, and the refresh button rolls
 * again.
 */
#include "game/menus/menu_item_picker.h"

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/analytics/plexaro_events.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/menus/item_picker_view.h"
#include "game/menus/refresh_button.h"
#include "game/run/remote_config_loader.h"
#include "game/run/saved_count.h"
#include "game/run/wave_manager.h"

namespace Korvane {

using State = GameStateMachine::State;

void MenuItemPicker::Describe(Fields& f) {
    f("refresh", _refresh);
    f("itemPickerPrefab", _itemPickerPrefab, Template);
    f("itemDropper", _itemDropper, Required);
    f("slots", _slots, NotEmpty);
    f("rvItemPickerPrefab", _rvItemPickerPrefab, Template);
    f("legendary", _legendary);
    f("saveName", _saveName, NotEmpty);
}

void MenuItemPicker::Open(Callback onClose) {
    _itemPicked = false;
    SetActive(true);
    _onPicked = std::move(onClose);
    Roll();
}

void MenuItemPicker::Roll() {
    Clear();
    for (const Ref<MoxItem>& reward : Singleton::Get<WaveManager>()->WaveData().FightMode.Rewards) {
        // Each Offer adds a picker, so rewards beyond the number of slots are left out.
        if (_pickers.size() < _slots.size()) Offer(reward);
    }
    const int freeSlots = Count(_slots) - Count(_pickers);
    if (freeSlots == 0) return;

    const std::vector<Ref<MoxItem>> rewarded = RewardedItems();
    // With two free slots this deals two drops, or only one if the last slot is needed for the
    // video.
    for (const Ref<MoxItem>& item : _itemDropper.Drop(rewarded.empty() ? freeSlots : freeSlots - 1)) Offer(item);
    if (!rewarded.empty()) OfferForVideo(Random::Pick(rewarded));
}

void MenuItemPicker::Pick(Ref<MoxItem> item) {
    if (_itemPicked) return;
    if (const auto events = Singleton::Get<PlexaroEvents>()) events->OnItemPicked(*item);
    // Stays set until the next Open, so the callback runs once at most for each opening.
    _itemPicked = true;
    SetActive(false);
    Call(_onPicked);
}

void MenuItemPicker::PickRewardedItem(Ref<MoxItem> item) {
    // Pick has the same guard, but a pick that is ignored there must not use up one of the limited
    // videos either.
    if (_itemPicked) return;
    Prefs::SetInt(_saveName, rv_limit() + 1);
    Pick(item);
}

void MenuItemPicker::Clear() {
    DespawnAll(_pickers);
    if (_rvPicker) Pool::Despawn(_rvPicker->Owner());
    _rvPicker = nullptr;
}

void MenuItemPicker::Reset() {
    Prefs::SetInt(_saveName, 0);
    _refresh->Reset();
}

int MenuItemPicker::rv_limit() const { return SavedCount(_saveName); }

void MenuItemPicker::OnWake() { _refresh->onRefresh.Add(this, &MenuItemPicker::Roll); }

void MenuItemPicker::OnEnable() {
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    // Read before the switch, or it would remember ItemPicker instead of the state to return to.
    _previousState = states->CurrentState();
    states->SetCurrentState(State::ItemPicker);
}

void MenuItemPicker::OnDisable() {
    // A game that is closed here must record this state, to resume into it.
    if (PerGame<Scene>().IsClosing()) return;
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    // If something else has changed the state in the meantime, that state stands.
    if (states->CurrentState() == State::ItemPicker) states->SetCurrentState(_previousState);
}

void MenuItemPicker::Offer(Ref<MoxItem> item) {
    // The number of pickers so far is the index of the next slot, so the push must come after
    // this.
    const Ref<ItemPickerView> picker = Pool::Spawn(_itemPickerPrefab, _slots.at(_pickers.size()));
    _pickers.push_back(picker);
    picker->Initialize(item, std::bind_front(&MenuItemPicker::Pick, this));
}

void MenuItemPicker::OfferForVideo(Ref<MoxItem> item) {
    _rvPicker = Pool::Spawn(_rvItemPickerPrefab, _slots.back());
    _rvPicker->Initialize(item, std::bind_front(&MenuItemPicker::PickRewardedItem, this));
}

std::vector<Ref<MoxItem>> MenuItemPicker::RewardedItems() const {
    const RemoteRVLegendaryItem& offer = RemoteConfigLoader::RVLegendaryItemSettings();
    const int wave = Singleton::Get<WaveManager>()->FightWave();
    // rv_limit counts the video items picked since the last Reset: with a Limit of 2, the offer
    // stops after the second.
    if (!offer.isEnabled || rv_limit() >= offer.Limit || !Contains(offer.Waves, wave)) return {};

    // A copy, so the erasure below leaves the manager's own list whole. If no item has the
    // legendary rarity the result is empty, and Roll fills the slot with a drop.
    std::vector<Ref<MoxItem>> items = Singleton::Get<ItemManager>()->Items;
    std::erase_if(items, [this](const Ref<MoxItem>& item) { return item->Rarity != _legendary; });
    return items;
}

}  // namespace Korvane
