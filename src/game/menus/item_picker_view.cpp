/*
 * An offer fills its card and keeps the item with a callback. Both pickers end in ItemOffer::Pick,
 * one from a button's click and the other from a rewarded video.
 */
#include "game/menus/item_picker_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/claw/mox_item.h"
#include "game/hud/mox_item_view.h"
#include "game/run/player.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void ItemOffer::Describe(Fields& f) {
    f("itemView", _itemView);
    f("vfx", _vfx);
}

void ItemOffer::Initialize(Ref<MoxItem> item, OnPick onPick) {
    _item = item;
    _onPick = std::move(onPick);
    _itemView->Initialize(*item);
}

void ItemOffer::Pick() {
    _vfx->SetActive(true);
    Singleton::Get<Player>()->AddItem(_item);
    // Comes last, so whoever is told finds the item already added to the player.
    Call(_onPick, _item);
}

// An offer that is used again would otherwise appear with the effect of its last pick.
void ItemOffer::OnDisable() { _vfx->SetActive(false); }

void ItemPickerView::Describe(Fields& f) {
    ItemOffer::Describe(f);
    f("pick", _pick);
}

void ItemPickerView::OnWake() { _pick->onClick.Add(this, &ItemPickerView::Pick); }

void RvItemPickerView::Describe(Fields& f) {
    ItemOffer::Describe(f);
    f("pick", _pick);
}

void RvItemPickerView::Initialize(Ref<MoxItem> item, OnPick onPick) {
    ItemOffer::Initialize(item, std::move(onPick));
    _pick->Shown();
}

void RvItemPickerView::Pick(bool ok) {
    // Without success nothing is granted and the callback isn't called, so the offer stays open.
    if (ok) ItemOffer::Pick();
}

void RvItemPickerView::OnWake() { _pick->onReward.Add(this, &RvItemPickerView::Pick); }

}  // namespace Korvane
