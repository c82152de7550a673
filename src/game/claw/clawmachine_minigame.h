#pragma once

#include <vector>

#include "game/claw/minigame.h"

namespace Korvane {

class Claw;
class ClawSpawner;
class ItemsHandler;
class MoxItem;

namespace Sequencers {
class ClawSequencer;
}

/// One turn on the claw machine: the bag drops into the tank and the claws play one after another.
/// It completes once for each `Begin`, when no claw is left and no item rides the pipe or plays.
///
/// With `overrideItemSpawn` it uses its own `items`, and with `overrideClawSpawn` its own `clawMachines`, in place of
/// the run's.
class ClawmachineMinigame final : public Minigame {
public:
    void Describe(Fields& f) override;

    /// Fills the bag.
    void Initialize() override;
    void Clear() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;

    std::vector<Ref<MoxItem>> GetItemsToSpawn() const;
    std::vector<Ref<Claw>> GetClawToSpawn() const;

    void OnMainClawChanged(Ref<Claw> claw);
    void OnClawPlayed();
    void OnItemActionEnded(Ref<MoxItem> item);
    void CheckIfEndTurn();
    void OnRevive();
    /// Ends the turn without completing it.
    void Abandon();

    Ref<ClawSpawner> _machineSpawner;
    Ref<ItemsHandler> _itemsHandler;
    Ref<Sequencers::ClawSequencer> _controlSequencer;
    bool _overrideItemSpawn = false;
    bool _overrideClawSpawn = false;
    std::vector<Ref<MoxItem>> _items;
    std::vector<Ref<Claw>> _clawMachines;

    bool _isClearing = false;
    /// A turn has begun and is yet to complete.
    bool _isTurnOpen = false;
};

}  // namespace Korvane
