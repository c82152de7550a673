/*
 * Keeps one pooled card for each piece and moves it between the grid and the slots as the profile
 * reports changes. Initialize has to run first: it binds the profile, the upgrade currencies and
 * the buttons, then spawns the cards. After that OnInventoryChanged does the moving, so a button
 * here only asks the profile for a change. _equipmentToView finds the card of a piece, while
 * _inventoryViews and _slotsViews split the same cards into waiting and worn. While the page is
 * inactive cards are neither sorted nor flown; OnEnable catches up on the sorting.
 */
#include "game/equipment/views/equipment_menu.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/rarity/rarity_so.h"
#include "framework/widgets/notif.h"
#include "game/economy/currency_so.h"
#include "game/equipment/equipment_manager.h"
#include "game/equipment/views/equipment_popup.h"
#include "game/equipment/views/equipment_views.h"
#include "game/equipment/views/merge_menu.h"

namespace Korvane {

namespace {

constexpr float FlySeconds = 0.25f;
constexpr float PopSeconds = 0.15f;
constexpr float PopStagger = 0.015f;

// Starts again from scale 0, after killing the old tween so that two do not pull at one scale. The
// place staggers the cards: place 10 waits 0.015 * 10 = 0.15 seconds and is full size at 0.3.
void PopIn(SceneObject& root, int place) {
    Tweens::Kill(root);
    root.SetLocalScale(0);
    Tweens::Scale(root, 1, PopSeconds).SetEase(Ease::OutBack).SetDelay(PopStagger * place).OnRealTime();
}

}  // namespace

// The fields marked Optional are the ones checked for null before use; the others are expected to
// be set.
void EquipmentMenu::Describe(Fields& f) {
    f("scrollRect", _scrollRect);
    f("equipmentViewPrefab", _equipmentViewPrefab, Template);
    f("inventoryContainer", _inventoryContainer);
    f("slots", _slots, NotEmpty);
    f("tabSelector", _tabSelector);
    f("notif", _notif, Optional);
    f("mergeNotif", _mergeNotif, Optional);
    f("unequipAll", _unequipAll);
    f("merge", _merge);
    f("mergeMenu", _mergeMenu);
    f("canMerge", _canMerge);
    f("emptyHint", _emptyHint, Optional);
}

void EquipmentMenu::Initialize(EquipmentProfile& profile) {
    // A second call starts over. Without this the cards of the earlier profile would stay in the
    // grid and its events would still arrive here.
    if (_profile) {
        _profile->onInventoryChanged.RemoveAll(this);
        for (auto& [equipment, view] : _equipmentToView) Pool::Despawn(view->Owner());
        _equipmentToView.clear();
        _inventoryViews.clear();
        _slotsViews.clear();
    }
    // Set before any card is spawned, because AddInInventory and OnEquip read it.
    _profile = profile;
    profile.onInventoryChanged.Add(this, &EquipmentMenu::OnInventoryChanged);
    for (const EquipmentSlot& slot : profile.Slots) {
        for (const CurrencyPriceScaling& price : slot.Type->UpgradePricesScaling) {
            // Slots can share a currency, so the handler is removed before it is added; otherwise
            // one change of the amount would run it several times.
            price.Currency()->onAmountChanged().RemoveAll(this);
            price.Currency()->onAmountChanged().Add(this, &EquipmentMenu::OnUpgradeCurrencyChanged);
        }
    }
    NotifyMerges();
    for (const EquipmentPtr& equipment : profile.Inventory) SpawnView(equipment);
    for (const EquipmentSlot& slot : profile.Slots) {
        // SpawnView files the card as waiting; OnEquip then moves it to the worn ones and onto its
        // slot.
        if (slot.Content()) OnEquip(*SpawnView(slot.Content()));
    }
    _mergeMenu->Initialize(profile);
    _unequipAll->onClick.RemoveAll(this);
    _unequipAll->onClick.Add(this, &EquipmentMenu::UnequipAll);
    _merge->onClick.RemoveAll(this);
    _merge->onClick.Add(this, &EquipmentMenu::OpenMergeMenu);
    _tabSelector->onSelect.RemoveAll(this);
    _tabSelector->onSelect.Add(this, &EquipmentMenu::SelectTab);
}

// Asks all worn cards again, since one currency can decide the badge of several slots.
void EquipmentMenu::OnUpgradeCurrencyChanged() {
    for (const Ref<SelectableEquipmentView>& view : _slotsViews) {
        if (_notif) _notif->Notify();
        view->SetCanLevelUpActive(view->Equipment()->CanLevelUpAndBuy());
    }
}

void EquipmentMenu::NotifyMerges() {
    if (_profile->MergableEquipment.empty()) return;
    if (_notif) _notif->Notify();
    if (_mergeNotif) _mergeNotif->Notify();
}

Ref<SelectableEquipmentView> EquipmentMenu::SpawnView(const EquipmentPtr& equipment) {
    const Ref<SelectableEquipmentView> view = Pool::Spawn(_equipmentViewPrefab, _inventoryContainer);
    _equipmentToView[equipment.get()] = view;
    // Only hands the piece to the card. Reinitialize reads it back from there, so it would find
    // the wrong piece without this call.
    view->Initialize(equipment, {});
    Reinitialize(*view);
    // A card from the pool keeps what the merge screen last did to it.
    view->SetSelectable(true);
    view->SetEquippedActive(false);
    view->SetCanMergeActive(false);
    view->SetCanLevelUpActive(false);
    AddInInventory(*view);
    return view;
}

// The card must already hold a piece. Whatever tap handler it had is replaced.
void EquipmentMenu::Reinitialize(SelectableEquipmentView& view) {
    view.Initialize(view.Equipment(), [this](SelectableEquipmentView& selected) { OnEquipmentSelected(selected); });
}

Ref<SelectableEquipmentView> EquipmentMenu::ViewOf(const Equipment& equipment) const {
    const auto found = _equipmentToView.find(&equipment);
    return found == _equipmentToView.end() ? nullptr : found->second;
}

// Files a card as waiting and undoes what a slot changed: parent, scale and level text. Calling it
// again for the same card does not list it twice, which OnCloseMerge relies on.
void EquipmentMenu::AddInInventory(SelectableEquipmentView& view) {
    // With SlotLeveling the level shows on worn cards only; PlaceOnSlot turns it back on.
    view.SetLevelActive(!_profile->SlotLeveling);
    view.Root().SetParent(_inventoryContainer, SceneObject::Keep::LocalPose);
    view.Root().SetLocalScale(1);
    if (!Contains(_inventoryViews, Ref<SelectableEquipmentView>(&view))) _inventoryViews.push_back(view);
    // Before the first tab is chosen, or with a tab that has no type, everything shows. Types are
    // compared by address, so a type has to be one shared object.
    const bool shown = !_tab || !_tab->Type || _tab->Type == &view.Equipment()->Type();
    view.Root().SetActive(shown);
    if (const EquipmentSlot* slot = _profile->Slot(view.Equipment()->Type())) {
        view.SetCanEquipActive(slot->IsEmpty());
        if (slot->IsEmpty() && _notif) _notif->Notify();
    }
    // An inactive page skips this, and OnEnable sorts when it is shown.
    if (Owner().IsActive()) Sort();
    ShowEmptyHint();
}

// The index is the slot's distance from the start of Slots, so SlotOf has to point into that
// vector and _slots has to keep the same order. The third slot gives place 2 and thus _slots[2].
// With no slot or no anchor the result is null, and OnEquip leaves the card where it is.
SceneObject* EquipmentMenu::AnchorOf(const Equipment& equipment) {
    const EquipmentSlot* slot = _profile->SlotOf(equipment);
    if (!slot) return nullptr;
    const int place = static_cast<int>(slot - _profile->Slots.data());
    return place < Count(_slots) ? _slots[place].Get() : nullptr;
}

void EquipmentMenu::OnEquip(SelectableEquipmentView& view) {
    Reinitialize(view);
    RemoveFirst(_inventoryViews, Ref<SelectableEquipmentView>(&view));
    if (!Contains(_slotsViews, Ref<SelectableEquipmentView>(&view))) _slotsViews.push_back(view);
    view.SetCanEquipActive(false);
    view.SetCanMergeActive(false);
    // The tab may have hidden the card while it waited, but worn cards ignore the tabs.
    view.Root().SetActive(true);
    if (SceneObject* anchor = AnchorOf(*view.Equipment())) {
        if (Owner().IsActive()) {
            Tweens::Kill(view.Root());
            // Out of the grid, whose mask would cut it off on the way.
            view.Root().SetParent(&Owner(), SceneObject::Keep::WorldPose);
            // Held as Refs and checked on arrival, since either object may be gone by the end of
            // the flight.
            Ref<SelectableEquipmentView> flying = view;
            Ref<SceneObject> target = *anchor;
            Tweens::Move(view.Root(), anchor->Position(), FlySeconds).OnRealTime().OnComplete([this, flying, target] {
                if (flying && target) PlaceOnSlot(*flying, *target);
            });
        } else {
            PlaceOnSlot(view, *anchor);
        }
    }
    // The slot's state has changed, so the waiting cards of this type need their badge set anew.
    RefreshCanEquip(view.Equipment()->Type());
    if (Owner().IsActive()) Sort();
    ShowEmptyHint();
}

void EquipmentMenu::PlaceOnSlot(SelectableEquipmentView& view, SceneObject& anchor) {
    // Asks the profile again, so that a late arrival does not put a card on a slot its piece has
    // left.
    if (!_profile->IsWorn(*view.Equipment())) return;
    view.SetLevelActive(true);
    view.SetCanLevelUpActive(view.Equipment()->CanLevelUpAndBuy());
    view.Root().SetParent(&anchor, SceneObject::Keep::LocalPose);
    view.Root().SetLocalPosition({0, 0});
    view.Root().SetLocalScale(1);
}

void EquipmentMenu::RefreshCanEquip(const EquipmentTypeSO& type) {
    const bool empty = _profile->IsSlotEmplty(type);
    for (const Ref<SelectableEquipmentView>& view : _inventoryViews) {
        if (&view->Equipment()->Type() == &type) view->SetCanEquipActive(empty);
    }
}

void EquipmentMenu::OnInventoryChanged(const EquipmentPtr& equipment, EquipmentProfile::Status status) {
    const Ref<SelectableEquipmentView> view = ViewOf(*equipment);
    switch (status) {
    case EquipmentProfile::Status::Add:
        // A piece that already has a card keeps it, so no second one appears for it.
        if (view)
            AddInInventory(*view);
        else
            SpawnView(equipment);
        NotifyMerges();
        break;
    case EquipmentProfile::Status::Remove:
        if (!view) break;
        RemoveFirst(_inventoryViews, view);
        RemoveFirst(_slotsViews, view);
        // The key is a raw pointer. Left behind, it could match a later piece at the same address
        // and return this despawned card.
        _equipmentToView.erase(equipment.get());
        // Stopped before the card goes back, or a tween would go on moving a card that the pool
        // may hand out again.
        Tweens::Kill(view->Root());
        Pool::Despawn(view->Owner());
        ShowEmptyHint();
        break;
    case EquipmentProfile::Status::Equip:
        if (view) OnEquip(*view);
        break;
    case EquipmentProfile::Status::Unequip:
        if (!view) break;
        // A flight to the slot may still be under way and would drag the card off after its return
        // to the grid.
        Tweens::Kill(view->Root());
        RemoveFirst(_slotsViews, view);
        Reinitialize(*view);
        view->SetCanLevelUpActive(false);
        AddInInventory(*view);
        RefreshCanEquip(equipment->Type());
        break;
    case EquipmentProfile::Status::Upgrade:
        // Refreshes the pictures through the inner view, which leaves the tap handlers alone.
        for (const Ref<SelectableEquipmentView>& shown : _slotsViews) shown->View().Initialize(shown->Equipment());
        for (const Ref<SelectableEquipmentView>& shown : _inventoryViews) shown->View().Initialize(shown->Equipment());
        if (view) view->SetCanLevelUpActive(_profile->IsWorn(*equipment) && equipment->CanLevelUpAndBuy());
        if (Owner().IsActive()) Sort();
        break;
    }
}

// The options follow from where the piece is now: a worn one can be taken off or upgraded, a
// waiting one is equipped into an empty slot or swapped with what fills it.
void EquipmentMenu::OnEquipmentSelected(SelectableEquipmentView& view) {
    const EquipmentPtr& equipment = view.Equipment();
    int options = EquipmentPopup::None;
    if (_profile->IsWorn(*equipment)) {
        options = EquipmentPopup::Unequip | EquipmentPopup::Upgrade | EquipmentPopup::QuickUpgrade;
    } else {
        const EquipmentSlot* slot = _profile->Slot(equipment->Type());
        options = slot && slot->IsEmpty() ? EquipmentPopup::Equip : EquipmentPopup::Swap;
    }
    EquipmentManager::Open(equipment, options);
}

void EquipmentMenu::UnequipAll() {
    // A copy, because the Unequip case removes cards from _slotsViews while this loop runs.
    const std::vector<Ref<SelectableEquipmentView>> worn = _slotsViews;
    for (const Ref<SelectableEquipmentView>& view : worn) _profile->UnEquip(view->Equipment());
}

void EquipmentMenu::SelectTab(Ref<Equipments::Tab> tab) {
    // Remembered so that AddInInventory can apply the same filter to cards that come later.
    _tab = tab;
    for (const Ref<SelectableEquipmentView>& view : _inventoryViews) {
        view->Root().SetActive(!tab->Type || tab->Type == &view->Equipment()->Type());
    }
    _scrollRect->SetVerticalPosition(1);
}

void EquipmentMenu::Sort() {
    std::vector<Ref<SelectableEquipmentView>> order = _inventoryViews;
    // Types whose slot is empty come first, then the higher rarity, then the profile's order of
    // types, and within one type and rarity the Id. So a common piece for an empty slot stands
    // before a rare one for a filled slot. The sort is stable, so equal pieces do not change
    // places.
    std::stable_sort(order.begin(), order.end(), [this](const auto& left, const auto& right) {
        const Equipment& a = *left->Equipment();
        const Equipment& b = *right->Equipment();
        if (&a.Type() != &b.Type()) {
            const bool aEmpty = _profile->IsSlotEmplty(a.Type());
            if (aEmpty != _profile->IsSlotEmplty(b.Type())) return aEmpty;
            if (a.Rarity != b.Rarity) return b.Rarity->CompareTo(*a.Rarity) < 0;
            return _profile->CompareEquipmentByType(a, b) < 0;
        }
        if (a.Rarity != b.Rarity) return b.Rarity->CompareTo(*a.Rarity) < 0;
        return a.EquipmentSettings.Id < b.EquipmentSettings.Id;
    });
    _inventoryViews = order;
    // Hidden cards get an index too, so the order still holds when another tab shows them.
    for (int i = 0; i < Count(order); ++i) order[i]->Root().SetSiblingIndex(i);
    ShowEmptyHint();
}

void EquipmentMenu::ShowEmptyHint() {
    if (_emptyHint) _emptyHint->SetActive(_inventoryViews.empty());
}

void EquipmentMenu::OnEnable() {
    // The page can be enabled before Initialize has given it a profile.
    if (!_profile) return;
    Sort();
    int place = 0;
    for (const Ref<SelectableEquipmentView>& view : _inventoryViews) PopIn(view->Root(), place++);
    _scrollRect->SetVerticalPosition(1);
}

void EquipmentMenu::OpenMergeMenu() {
    if (!_canMerge) return;
    // Hidden while the merge screen works with the cards; OnCloseMerge shows it again.
    Owner().SetActive(false);
    _mergeMenu->Open(_inventoryViews, _slotsViews, [this] { OnCloseMerge(); });
}

void EquipmentMenu::OnCloseMerge() {
    const auto takeBack = [this](SelectableEquipmentView& view) {
        view.SetSelectable(true);
        Reinitialize(view);
        view.SetEquippedActive(false);
        view.SetCanMergeActive(false);
    };
    // The page is still inactive here, so AddInInventory does not sort. A sort would reorder the
    // list under this loop.
    for (const Ref<SelectableEquipmentView>& view : _inventoryViews) {
        takeBack(*view);
        // Also brings the level texts back, which the merge screen hid.
        AddInInventory(*view);
    }
    for (const Ref<SelectableEquipmentView>& view : _slotsViews) {
        takeBack(*view);
        if (SceneObject* anchor = AnchorOf(*view->Equipment())) PlaceOnSlot(*view, *anchor);
    }
    // Comes after both loops, so that OnEnable sorts cards that are already back in place.
    Owner().SetActive(true);
    NotifyMerges();
}

}  // namespace Korvane
