#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Claw;

/// Lines claws up to the left of `spawnPoint`, `distanceOffset` apart, and destroys them. They are its children.
class ClawSpawner final : public Component {
public:
    void Describe(Fields& f) override;

    /// With no other claw about, the new one is the main claw and has started playing by the time this returns.
    Ref<Claw> Spawn(Ref<Claw> prefab);
    void Spawn(const std::vector<Ref<Claw>>& prefabs);

    /// Stops the claw's steps now and destroys it at the end of the frame. Harmless twice, and with none.
    void Despawn(Ref<Claw> claw);

    /// Despawns all its claws but the main one.
    void DespawnAll();

    /// Despawns all its claws.
    void Reset() { DespawnAllBut(nullptr); }

private:
    void OnEnable() override;
    void DespawnAllBut(Ref<Claw> kept);

    Ref<SceneObject> _spawnPoint;
    float _distanceOffset = 0;
    std::vector<Ref<Claw>> _clawMachines;
};

}  // namespace Korvane
