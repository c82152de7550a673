#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Claw;
class ClawSpawner;

/// The queue of live claws. The first is the main claw, the one that plays; when it leaves, the next takes over.
class ClawManager final : public Component {
public:
    /// The main claw; none once the last one has been destroyed.
    Ref<Claw> CurrentClaw() const { return _currentClaw; }

    /// Counts despawned claws too, until the end of their frame.
    int ClawAmount() const { return static_cast<int>(_clawMachines.size()); }

    /// Whether a claw is registered that has not been despawned.
    bool HasClawLeft() const { return FirstClawLeft() != nullptr; }

    void AddClaw(Ref<Claw> claw);
    void RemoveClaw(Ref<Claw> claw);

    /// Despawns every claw but the main one.
    void DespawnAllClaws();

    /// Despawns the last claw that is left, which may be the main one.
    void DespawnClaw();

    /// The spawner enabled last.
    Ref<ClawSpawner> MachineSpawner;

    Event<Ref<Claw>> onMainClawChanged;
    Event<> onClawsCountChanged;

private:
    void OnWake() override;
    void OnMainClawChanged(Ref<Claw> claw);
    Ref<Claw> FirstClawLeft() const;

    std::vector<Ref<Claw>> _clawMachines;
    Ref<Claw> _currentClaw;
};

}  // namespace Korvane
