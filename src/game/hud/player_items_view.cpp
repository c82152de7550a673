/*
 * Counts the player's items and spawns a pooled row for each distinct one. The rows pop in one
 * after another, and enabling the list returns the old rows and builds it again from the bag.
 */
#include "game/hud/player_items_view.h"

#include "engine/data/fields.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/claw/mox_item.h"
#include "game/hud/transitions.h"
#include "game/run/player.h"
#include "game/run/view_manager.h"

namespace Korvane {

namespace {

constexpr float PopInSeconds = 0.25f;
constexpr float SecondsBetweenRows = 0.05f;

}  // namespace

void ItemCounterView::Describe(Fields& f) {
    f("Root", Root);
    f("icon", _icon);
    f("amount", _amount);
    f("info", _info);
}

void ItemCounterView::Initialize(Ref<MoxItem> item, int amount) {
    _item = item;
    _icon->SetSprite(item->Icon);
    _amount->SetText(ToString(amount));
}

void ItemCounterView::OnStart() {
    // Reads _item at the click, so a row reused from the pool opens the item it shows now.
    _info->onClick.Add(this, [this] { Singleton::Get<ViewManager>()->OpenItemInfos(_item, {}); });
}

void PlayerItemsView::Describe(Fields& f) {
    f("container", _container);
    f("itemViewPrefab", _itemViewPrefab, Template);
}

void PlayerItemsView::Clear() { DespawnAll(_items); }

void PlayerItemsView::DisplayItems() {
    OrderedMap<Ref<MoxItem>, int> amounts;
    // A bag of A, B, A ends as 2 for A and 1 for B.
    for (const Ref<MoxItem>& item : Singleton::Get<Player>()->Items) ++amounts[item];

    float delay = 0;
    for (const auto& [item, amount] : amounts) {
        const Ref<ItemCounterView> row = _items.emplace_back(Pool::Spawn(_itemViewPrefab, _container));
        row->Initialize(item, amount);
        // The first row starts at once, the second after 0.05 seconds, the third after 0.1.
        ScaleIn(*row->Root, 0, PopInSeconds).SetDelay(delay);
        delay += SecondsBetweenRows;
    }
}

void PlayerItemsView::OnEnable() {
    // DisplayItems only appends, so rows left from the last showing would be joined by a second
    // set.
    Clear();
    DisplayItems();
}

}  // namespace Korvane
