/*
 * Keeps the spawned claws in one list, whose length sets the place of the next one. Claws leave it
 * through `Despawn`, one by one or in bulk.
 */
#include "game/claw/claw_spawner.h"

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"

namespace Korvane {

void ClawSpawner::Describe(Fields& f) {
    f("spawnPoint", _spawnPoint);
    f("distanceOffset", _distanceOffset);
}

Ref<Claw> ClawSpawner::Spawn(Ref<Claw> prefab) {
    // With an offset of 2 and three claws listed, the next one stands 6 to the left of the spawn
    // point.
    const Vec2 position = _spawnPoint->Position() - Vec2{_distanceOffset * Count(_clawMachines), 0};
    const Ref<Claw> claw = Instantiate(prefab, &Owner(), {position, 0});
    _clawMachines.push_back(claw);
    return claw;
}

void ClawSpawner::Spawn(const std::vector<Ref<Claw>>& prefabs) {
    for (const Ref<Claw>& prefab : prefabs) Spawn(prefab);
}

void ClawSpawner::Despawn(Ref<Claw> claw) {
    // Comes before the check, so that a claw already despawned stops counting towards the next
    // position too.
    std::erase(_clawMachines, claw);
    if (!claw || claw->IsDespawned()) return;
    claw->Owner().Destroy();
    claw->onDespawned.Raise();
}

void ClawSpawner::DespawnAll() { DespawnAllBut(Singleton::Get<ClawManager>()->CurrentClaw()); }

void ClawSpawner::OnEnable() {
    if (const Ref<ClawManager> manager = Singleton::Get<ClawManager>()) manager->MachineSpawner = this;
}

void ClawSpawner::DespawnAllBut(Ref<Claw> kept) {
    // Walks a copy, newest first, because `Despawn` erases from the list itself.
    for (const Ref<Claw>& claw : std::vector(_clawMachines.rbegin(), _clawMachines.rend())) {
        if (claw != kept) Despawn(claw);
    }
}

}  // namespace Korvane
