/*
 * Runs a turn as a chain of events, not as a loop. `OnBegin` spawns the claws and starts the drop,
 * a new main claw starts the sequencer, and the sequencer's end despawns the current claw. Claw
 * changes and finished items both lead to `CheckIfEndTurn`, which completes the turn once nothing
 * is left to wait for. `_isTurnOpen` keeps a turn from completing twice, and `_isClearing` mutes
 * the handlers while things are put away.
 */
#include "game/claw/clawmachine_minigame.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_sequencer.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/item_manager.h"
#include "game/claw/items_handler.h"
#include "game/claw/mox_item.h"
#include "game/run/game_manager.h"
#include "game/run/player.h"

namespace Korvane {

void ClawmachineMinigame::Describe(Fields& f) {
    f("machineSpawner", _machineSpawner);
    f("itemsHandler", _itemsHandler);
    f("controlSequencer", _controlSequencer);
    f("overrideItemSpawn", _overrideItemSpawn);
    f("overrideClawSpawn", _overrideClawSpawn);
    f("items", _items, Template);
    f("clawMachines", _clawMachines, Template);
}

void ClawmachineMinigame::Initialize() { Singleton::Get<ItemManager>()->SetItemsToSpawn(GetItemsToSpawn()); }

void ClawmachineMinigame::Clear() {
    const Ref<ItemManager> items = Singleton::Get<ItemManager>();
    if (!items) return;
    // Despawning claws can raise the claw events, which would otherwise start the sequencer on a
    // claw about to go.
    _isClearing = true;
    items->DespawAllItems();
    Abandon();
    _isClearing = false;
}

void ClawmachineMinigame::OnEnable() {
    Singleton::Get<GameManager>()->onRevive.Add(this, &ClawmachineMinigame::OnRevive);
    Singleton::Get<ClawManager>()->onMainClawChanged.Add(this, &ClawmachineMinigame::OnMainClawChanged);
    Singleton::Get<ClawManager>()->onClawsCountChanged.Add(this, &ClawmachineMinigame::CheckIfEndTurn);
    Singleton::Get<ItemManager>()->onItemActionEnded.Add(this, &ClawmachineMinigame::OnItemActionEnded);
}

void ClawmachineMinigame::OnDisable() {
    // The handlers are still subscribed here, so they depend on `_isClearing` to stay quiet.
    Clear();
    Singleton::Get<GameManager>()->onRevive.RemoveAll(this);
    Singleton::Get<ClawManager>()->onMainClawChanged.RemoveAll(this);
    Singleton::Get<ClawManager>()->onClawsCountChanged.RemoveAll(this);
    Singleton::Get<ItemManager>()->onItemActionEnded.RemoveAll(this);
}

void ClawmachineMinigame::OnBegin() {
    const Ref<ItemManager> items = Singleton::Get<ItemManager>();
    _machineSpawner->Spawn(GetClawToSpawn());
    // Must come before the drop, so that capsules left over from the last turn fall into the tank
    // with the rest of the bag.
    items->RecallItemsInPipeline();
    items->UnblockPipeline();
    items->SpawnAllItems();
    _isTurnOpen = true;
    // Checks raised during the spawn found the turn closed. This one completes a turn that has no
    // claw to play, which would otherwise wait for an event that never comes.
    CheckIfEndTurn();
}

std::vector<Ref<MoxItem>> ClawmachineMinigame::GetItemsToSpawn() const {
    if (!_overrideItemSpawn) return Singleton::Get<Player>()->Items;
    std::vector<Ref<MoxItem>> items = _items;
    Random::Shuffle(items);
    return items;
}

std::vector<Ref<Claw>> ClawmachineMinigame::GetClawToSpawn() const {
    return _overrideClawSpawn ? _clawMachines : Singleton::Get<Player>()->ClawMachines;
}

void ClawmachineMinigame::OnMainClawChanged(Ref<Claw> claw) {
    if (!_isClearing) _controlSequencer->Play(claw, [this] { OnClawPlayed(); });
}

void ClawmachineMinigame::OnClawPlayed() {
    _machineSpawner->Despawn(Singleton::Get<ClawManager>()->CurrentClaw());
    CheckIfEndTurn();
}

void ClawmachineMinigame::OnItemActionEnded(Ref<MoxItem>) { CheckIfEndTurn(); }

void ClawmachineMinigame::CheckIfEndTurn() {
    if (!_isTurnOpen || _isClearing || Singleton::Get<ClawManager>()->HasClawLeft()) return;
    const Ref<ItemManager> items = Singleton::Get<ItemManager>();
    if (!items->ItemsInPipeline().empty() || items->IsItemPlaying()) return;
    // Closed before completing, because the callback may begin the next turn, whose open flag must
    // not be overwritten.
    _isTurnOpen = false;
    OnComplete();
}

void ClawmachineMinigame::OnRevive() {
    Singleton::Get<ItemManager>()->DespawnItemsInPipeline();
    Abandon();
}

void ClawmachineMinigame::Abandon() {
    // Closed first, so that the falling claw count cannot complete the turn.
    _isTurnOpen = false;
    _itemsHandler->ClearPipe();
    _controlSequencer->Stop();
    _machineSpawner->Reset();
}

}  // namespace Korvane
