/*
 * Picks where a machine's items appear and passes the manager's pause, resume and clear requests
 * on to its pipe. Spawning looks for a free spot by trial, then takes the item from the pool.
 */
#include "game/claw/items_handler.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"

namespace Korvane {

namespace {

constexpr int SpawnAttempts = 10;

}  // namespace

void ItemsHandler::Describe(Fields& f) {
    f("center", _center);
    f("boundSize", _boundSize, Required);
    f("pipe", _pipe);
}

Ref<MoxItem> ItemsHandler::Spawn(Ref<MoxItem> prefab) const {
    Vec2 point = GetRandomPositionWithinBounds();
    // Draws ten points at most. The tenth is used without a test, so a full tank still gets its
    // item.
    for (int attempt = 1; attempt < SpawnAttempts && IsPositionOccupied(point, *prefab); ++attempt) {
        point = GetRandomPositionWithinBounds();
    }
    return Pool::Spawn(prefab, nullptr, {point, Random::Range(0.0f, 360.0f)});
}

Vec2 ItemsHandler::GetRandomPositionWithinBounds() const {
    // A box of 4 by 2 gives offsets of up to 2 sideways and 1 up or down.
    const Vec2 half = _boundSize / 2;
    return _center->Position() + Vec2{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
}

bool ItemsHandler::IsPositionOccupied(Vec2 point, const MoxItem& prefab) {
    // The circle spans the diagonal of the bounds, so it covers the item at whatever angle it
    // gets. Bounds of 3 by 4 give a radius of 2.5.
    return !Physics::OverlapCircle(point, prefab.Collider->Bounds().Size().Length() / 2).empty();
}

void ItemsHandler::LockPipe() { _pipe->SetPause(true); }

void ItemsHandler::UnlockPipe() { _pipe->SetPause(false); }

void ItemsHandler::ClearPipe() { _pipe->Clear(); }

void ItemsHandler::OnEnable() { Singleton::Get<ItemManager>()->Handler = this; }

}  // namespace Korvane
