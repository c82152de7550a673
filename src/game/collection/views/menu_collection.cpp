/*
 * Shows the two books as sorted grids and turns a tap on an entry into a claim or an info window.
 * Waking builds the views and subscribes to both books; enabling refreshes the counts and replays
 * the pop-in by way of the selected tab. A tap looks the status up in the book and not in the
 * view. A find reaches its view through the book's event, whereas a claim repaints the tapped view
 * directly before it changes the book.
 */
#include "game/collection/views/menu_collection.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/text/unicode.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/selector.h"
#include "game/analytics/plexaro_events.h"
#include "game/claw/category_so.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/collection/collection_manager.h"
#include "game/collection/views/collection_entries.h"
#include "game/collection/views/collection_tab.h"
#include "game/economy/reward_manager.h"
#include "game/perks/perk_system.h"
#include "game/run/view_manager.h"

namespace Korvane {

namespace {

using Collections::Status;

constexpr float PopSeconds = 0.25f;
constexpr float PopDelayStep = 0.05f;

std::string CountText(int count, int size) { return std::to_string(count) + "/" + std::to_string(size); }

}  // namespace

void MenuCollection::Describe(Fields& f) {
    f("close", _close, Required);
    f("collectionCount", _collectionCount, Required);
    f("selector", _selector, Required);
    f("tabs", _tabs, NotEmpty);
    f("tabName", _tabName, Required);
    f("tabCollectionCount", _tabCollectionCount, Required);
    f("itemScrollRect", _itemScrollRect, Required);
    f("itemCollectionViewPF", _itemCollectionViewPF, Required, Template);
    f("containers", _containers, NotEmpty);
    f("perkScrollRect", _perkScrollRect, Required);
    f("perkCollectionViewPF", _perkCollectionViewPF, Required, Template);
    f("perksContainer", _perksContainer, Required);
}

// Each item of the item manager, elsewhere in the scene, goes under the container of its category.
void MenuCollection::OnLoaded(Fields& f) {
    for (const Ref<ItemManager>& manager : Owner().Top().GetAllInChildren<ItemManager>(SceneObject::Search::All)) {
        for (const Ref<MoxItem>& item : manager->Items) {
            // Items without a category are passed over, as CreateItemViews gives them no entry. A
            // missing container is reported at loading because CreateItemViews looks it up without
            // a check.
            if (item && item->Category && !_containers.Contains(item->Category))
                f.Error("containers", fmt::format("has none for the items of {}", item->Category->AssetName()));
        }
    }
}

void MenuCollection::OnWake() {
    _collection = Singleton::Get<CollectionManager>();
    // The root scale of the item template serves as the target for the perk entries too.
    _entryScale = _itemCollectionViewPF->Root->LocalScale();
    CreateItemViews();
    CreatePerkViews();
    _selector->Initialize(_tabs, 0);
    _close->onClick.Add(this, &MenuCollection::OnClose);
    // Added after the selector is set up, so a selection made during its Initialize does not reach
    // the handler. OnEnable calls the handler itself for the selected tab.
    _selector->onSelected.Add(this, &MenuCollection::OnTabSelected);
}

void MenuCollection::CreateItemViews() {
    _collection->Items.onStatusChanged.Add(this, &MenuCollection::OnItemStatusChanged);
    std::vector<Ref<MoxItem>> items;
    for (const Ref<MoxItem>& item : Singleton::Get<ItemManager>()->Items) {
        // The sort by priority reads the category and the container is found by it, so an item
        // without one gets no entry on the screen.
        if (item->Category) items.push_back(item);
    }
    // Two stable sorts, with the lesser key first: the second keeps the rarity order among equal
    // priorities. Written as priority and rarity rank, 2-1, 1-3, 1-2 becomes 2-1, 1-2, 1-3 and
    // then 1-2, 1-3, 2-1.
    std::stable_sort(items.begin(), items.end(),
                     [](const Ref<MoxItem>& a, const Ref<MoxItem>& b) { return *a->Rarity < *b->Rarity; });
    std::stable_sort(items.begin(), items.end(), [](const Ref<MoxItem>& a, const Ref<MoxItem>& b) {
        return a->Category->Priority < b->Category->Priority;
    });

    for (const Ref<MoxItem>& item : items) {
        const Ref<ItemCollectionView> view = Instantiate(_itemCollectionViewPF, _containers.At(item->Category));
        view->Initialize(item, [this](CollectionView<Ref<MoxItem>>& entry) { OnItemSelected(entry); });
        // Has to follow Initialize, since the status hooks draw from the content set there. Later
        // finds arrive through OnItemStatusChanged.
        view->SetStatus(_collection->Items[item->Name]);
        _itemViews.push_back(view);
    }
}

void MenuCollection::CreatePerkViews() {
    _collection->Perks.onStatusChanged.Add(this, &MenuCollection::OnPerkStatusChanged);
    const Ref<PerkSystem> perkSystem = Singleton::Get<PerkSystem>();
    // The sort works on a vector of its own, so the order inside the perk system is untouched.
    std::vector<Ref<PerkSO>> perks = perkSystem->AllPerks();
    std::stable_sort(perks.begin(), perks.end(),
                     [](const Ref<PerkSO>& a, const Ref<PerkSO>& b) { return *a->Rarity < *b->Rarity; });

    for (const Ref<PerkSO>& perk : perks) {
        const Ref<PerkCollectionView> view = Instantiate(_perkCollectionViewPF, _perksContainer);
        // The entry holds an instance made from the perk, while the book is keyed by the perk's
        // own name. OnPerkStatusChanged compares the instance's name with that key, so the two
        // must agree.
        view->Initialize(perkSystem->CreatePerkInstance(perk),
                         [this](CollectionView<PerkInstance>& entry) { OnPerkSelected(entry); });
        view->SetStatus(_collection->Perks[perk->Name]);
        _perkViews.push_back(view);
    }
}

void MenuCollection::OnEnable() {
    _collectionCount->SetText(CountText(_collection->Count(), _collection->Size()));
    for (const Ref<CollectionTab>& tab : _tabs) {
        // Calling the handler directly brings the tab's count up to date and replays the pop-in at
        // each opening, even though the selection itself has not changed.
        if (_selector->IsSelected(tab)) return OnTabSelected(tab);
    }
}

void MenuCollection::OnTabSelected(Ref<ISelect> selected) {
    const Ref<CollectionTab> tab = selected.As<CollectionTab>();
    // For the items tab the translation key is "collection_items".
    _tabName->SetText(ToUpper(Translate("collection_" + ToLower(NameOf(tab->Type)))));
    const Collection& collection = *_collection->GetCollection(tab->Type);
    _tabCollectionCount->SetText(CountText(collection.Count, collection.Size()));

    // Perks first, then items, each list from its first entry.
    const auto popIn = [this](SceneObject& root, int index) {
        // A pop-in from an earlier call that is still running or waiting would go on changing the
        // scale, so it is dropped before the root is set to zero.
        Tweens::Kill(root);
        root.SetLocalScale(0);
        Tweens::Scale(root, _entryScale, PopSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(PopDelayStep * static_cast<float>(index))
            .OnRealTime();
    };
    // Both lists restart whichever tab was chosen, and the delay counts from zero in each, so the
    // first item does not wait for the perks.
    for (int i = 0; i < Count(_perkViews); ++i) popIn(*_perkViews[i]->Root, i);
    for (int i = 0; i < Count(_itemViews); ++i) popIn(*_itemViews[i]->Root, i);

    _itemScrollRect->SetVerticalPosition(1);
    _perkScrollRect->SetVerticalPosition(1);
}

namespace {

// Only a find is news to the screen: claims come from its own entries.
template <class Entry, class NameOf>
void ShowFound(const std::vector<Ref<Entry>>& entries, const std::string& name, Status status, NameOf nameOf) {
    if (status != Status::Unlocked) return;
    for (const Ref<Entry>& entry : entries) {
        // The loop goes on after a match, so entries that share a name, and with it one place in
        // the book, change together.
        if (nameOf(entry->Content) == name) entry->SetStatus(Status::Unlocked);
    }
}

}  // namespace

void MenuCollection::OnItemStatusChanged(const std::string& name, Status status) {
    ShowFound(_itemViews, name, status, [](const Ref<MoxItem>& item) { return item->Name; });
}

void MenuCollection::OnPerkStatusChanged(const std::string& name, Status status) {
    ShowFound(_perkViews, name, status, [](const PerkInstance& perk) { return perk.Name(); });
}

void MenuCollection::OnItemSelected(CollectionView<Ref<MoxItem>>& entry) {
    const Ref<MoxItem> item = entry.Content;
    OnSelected(entry, _collection->Items, item->Name, "item",
               [item] { Singleton::Get<ViewManager>()->OpenItemInfos(item); });
}

void MenuCollection::OnPerkSelected(CollectionView<PerkInstance>& entry) {
    const PerkInstance perk = entry.Content;
    OnSelected(entry, _collection->Perks, perk.Name(), "perk",
               [perk] { Singleton::Get<PerkSystem>()->OpenInfos(perk); });
}

template <class T>
void MenuCollection::OnSelected(CollectionView<T>& entry, Collection& collection, const std::string& name,
                                const char* subPlacement, const std::function<void()>& openInfos) {
    switch (collection[name]) {
    case Status::Claimed: openInfos(); break;
    case Status::Unlocked:
        // The view is repainted here because ShowFound ignores claims; otherwise the "new" marker
        // would stay.
        entry.SetStatus(Status::Claimed);
        Claim(collection, name, *entry.RewardTransform, subPlacement);
        break;
    // SetStatus makes a locked entry's button inert, and a name unknown to the book also reads as
    // Locked. Neither grants anything.
    case Status::Locked: break;
    }
}

void MenuCollection::Claim(Collection& collection, const std::string& name, SceneObject& from,
                           const char* subPlacement) {
    // When the book accepts the claim it also saves it within this call, before the reward is
    // handed out.
    collection.SetCollectableStatus(name, Status::Claimed);
    const RewardList rewards = RewardManager::ClaimWithAnim(collection.Reward, &from);
    // Reporting is optional: without the events object the claim still goes through. What is
    // reported is the list that the reward manager returned.
    if (const Ref<PlexaroEvents> events = Singleton::Get<PlexaroEvents>())
        events->InTransaction(PlacementType::MenuCollection, subPlacement, rewards);
}

}  // namespace Korvane
