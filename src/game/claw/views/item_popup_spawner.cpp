/*
 * Spawns a pooled popup, fills it from the item and schedules its return to the pool. Each call to
 * `Set` spawns separately, so popups can overlap in time.
 */
#include "game/claw/views/item_popup_spawner.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "game/claw/mox_item.h"
#include "game/hud/item_popup_view.h"

namespace Korvane {

void ItemPopupSpawner::Describe(Fields& f) {
    f("popup", _popup, Template);
    f("popupSpawnpoint", _popupSpawnpoint);
    f("lifeTime", _lifeTime, Positive);
}

void ItemPopupSpawner::Set(Ref<MoxItem> item) {
    const Ref<ItemPopupView> popup = Pool::Spawn(_popup, nullptr, {_popupSpawnpoint->Position(), 0});
    popup->Initialize(*item);
    Pool::DespawnAfter(popup->Owner(), _lifeTime);
}

}  // namespace Korvane
