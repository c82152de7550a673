/*
 * Reacts to colliders that enter trigger zones. The two zones for items look for a `MoxItem` on
 * the collider's body, ignore anything else, and leave the actual change to `ItemManager`; the
 * other two just switch an object on or off.
 */
#include "game/claw/tank/tank_zones.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"

namespace Korvane {

void BlockerHandler::Describe(Fields& f) {
    f("blocker", _blocker);
    f("timer", _timer, Required);
}

void BlockerHandler::OnWake() {
    _timer.onComplete = [this] { _blocker->SetActive(true); };
}

void BlockerHandler::OnUpdate() { _timer.Update(Time::Delta()); }

void BlockerHandler::OnTriggerEnter(Collider&) {
    _blocker->SetActive(false);
    // Something that enters during the countdown stops it, so the blocker stays away until a later
    // exit starts the timer again.
    _timer.Cancel();
}

void CreditCard::Describe(Fields& f) {
    f("itemSwapDico", _itemSwapDico, Template);
    f("swapVFX", _swapVFX, Optional, Template);
    if (std::any_of(_itemSwapDico.begin(), _itemSwapDico.end(),
                    [this](const auto& swap) { return SwapsForEver(swap.first); })) {
        f.Error("itemSwapDico", "the swaps go round in a circle");
    }
}

bool CreditCard::SwapsForEver(Ref<MoxItem> item) const {
    // A chain without a repeat makes at most as many swaps as the table has entries, so one more
    // proves a circle. With A to B and B to C, the third lookup finds no C and gives false; with A
    // to B and B to A, it succeeds and gives true.
    for (size_t swaps = 0; swaps <= _itemSwapDico.size(); ++swaps) {
        if (!item || !_itemSwapDico.Contains(item)) return false;
        item = _itemSwapDico.At(item);
    }
    return true;
}

void CreditCard::SwapItem(MoxItem& item) {
    // The table is keyed by template, so the instance is looked up by its `Prefab`.
    const Ref<MoxItem>* replacement = _itemSwapDico.Find(item.Prefab);
    if (!replacement) return;
    if (_swapVFX) Pool::Spawn(_swapVFX, nullptr, {item.Owner().Position()});
    Singleton::Get<ItemManager>()->ReplaceItem(item, *replacement);
}

void CreditCard::OnTriggerEnter(Collider& other) {
    if (const Ref<MoxItem> item = other.GetOnBody<MoxItem>()) SwapItem(*item);
}

void ItemDespawner::OnTriggerEnter(Collider& other) {
    if (const Ref<MoxItem> item = other.GetOnBody<MoxItem>()) Singleton::Get<ItemManager>()->DespawnItem(*item);
}

void ActivateOnEnter::Describe(Fields& f) { f("toActivate", _toActivate); }

}  // namespace Korvane
