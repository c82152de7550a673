/*
 * Keeps the registered claws in the order in which they were enabled, and announces changes of the
 * main claw and of their number. Claws add and remove themselves, while despawning goes through
 * the spawner. A despawned claw keeps its place until it is removed, so the searches here skip it.
 */
#include "game/claw/claw_manager.h"

#include <algorithm>
#include <functional>

#include "engine/core/collections.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_spawner.h"

namespace Korvane {

void ClawManager::AddClaw(Ref<Claw> claw) {
    // A machine that is switched off and on within one frame enables the claws that it has just despawned.
    if (claw->IsDespawned()) return;
    _clawMachines.push_back(claw);
    // A claw that joins while a despawned main claw is still listed counts as the second, and
    // takes over when that one is removed.
    if (ClawAmount() == 1) OnMainClawChanged(claw);
    onClawsCountChanged.Raise();
}

void ClawManager::RemoveClaw(Ref<Claw> claw) {
    std::erase(_clawMachines, claw);
    // True when the main claw is gone from the list, not when it remains.
    const bool hasMainLeft = !Contains(_clawMachines, _currentClaw);
    if (hasMainLeft && HasClawLeft()) OnMainClawChanged(FirstClawLeft());
    onClawsCountChanged.Raise();
}

void ClawManager::DespawnAllClaws() {
    if (MachineSpawner) MachineSpawner->DespawnAll();
}

void ClawManager::DespawnClaw() {
    const auto last = std::find_if_not(_clawMachines.rbegin(), _clawMachines.rend(), std::mem_fn(&Claw::IsDespawned));
    if (MachineSpawner && last != _clawMachines.rend()) MachineSpawner->Despawn(*last);
}

void ClawManager::OnWake() { Singleton::Set(this); }

void ClawManager::OnMainClawChanged(Ref<Claw> claw) {
    _currentClaw = claw;
    onMainClawChanged.Raise(claw);
}

Ref<Claw> ClawManager::FirstClawLeft() const {
    const auto first = std::find_if_not(_clawMachines.begin(), _clawMachines.end(), std::mem_fn(&Claw::IsDespawned));
    return first == _clawMachines.end() ? Ref<Claw>() : *first;
}

}  // namespace Korvane
