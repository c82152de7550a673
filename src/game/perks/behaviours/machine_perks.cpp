/*
 * Changes what the claw machine holds and how many claws it gets. The perks listen to the item,
 * turn and fight managers, in their own Apply or that of their base class, and stop listening in
 * Clear. Duplicator and ExtraClawOnBattleStart also keep a counter that one event raises and
 * another resets, so they depend on both subscriptions being in place.
 */
#include "game/perks/behaviours/machine_perks.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_spawner.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/effects/combat_actions.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"

namespace Korvane {

void Duplicator::Describe(Fields& f) { f("amountToDuplicate", _amountToDuplicate, Positive); }

void Duplicator::Apply(PerkData& data) {
    OnTurnStarted::Apply(data);
    _counter = 0;
    // The test only reads the counter; the pipeline event below raises it. With an amount of 2 it
    // says yes at 0 and 1 and no from 2 on.
    data.ItemManager->AddDuplicator(this, [this](MoxItem&) { return _counter < _amountToDuplicate; });
    data.ItemManager->onItemEnteredPipeline.Add(this, [this] { ++_counter; });
    // A battle start resets the counter just as a hero turn does.
    data.FightManager->onBattleStart.Add(this, &Duplicator::OnPlayerTurnStarted);
}

// The lambdas given out in Apply hold this perk's pointer, so they have to be removed before the
// perk goes away.
void Duplicator::Clear(PerkData& data) {
    OnTurnStarted::Clear(data);
    data.ItemManager->RemoveDuplicator(this);
    data.ItemManager->onItemEnteredPipeline.RemoveAll(this);
    data.FightManager->onBattleStart.RemoveAll(this);
}

void ExtraClawOnBattleStart::Describe(Fields& f) { f("turns", _turns, Positive); }

void ExtraClawOnBattleStart::Apply(PerkData& data) {
    OnBattleStartPerk::Apply(data);
    data.TurnManager->onTurnStarted.Add(this, &ExtraClawOnBattleStart::OnTurn);
}

void ExtraClawOnBattleStart::Clear(PerkData& data) {
    OnBattleStartPerk::Clear(data);
    data.TurnManager->onTurnStarted.RemoveAll(this);
    // Apply does not reset the count, so a perk that is taken again relies on this to start from
    // zero.
    _currentTurn = 0;
}

void ExtraClawOnBattleStart::OnTurn(Ref<ITurnEntity> entity) {
    // Only hero turns are counted, since the hero test comes first. With 2 turns, the old values 0
    // and 1 spawn a claw and 2 does not.
    if (!entity.As<Hero>() || _currentTurn++ >= _turns) return;
    Singleton::Get<ClawManager>()->MachineSpawner->Spawn(Singleton::Get<Player>()->ClawMachines.at(0));
}

void FluffDMGPerk::Describe(Fields& f) { f("damage", _damage, Positive); }

void FluffDMGPerk::Apply(PerkData& data) { data.ItemManager->onItemSpawned.Add(this, &FluffDMGPerk::OnItemSpawned); }

void FluffDMGPerk::Clear(PerkData& data) { data.ItemManager->onItemSpawned.RemoveAll(this); }

void FluffDMGPerk::OnItemSpawned(Ref<MoxItem> item) {
    if (!item->Effect()) return;
    // The damage is assigned, not added, so an item that is spawned again does not gain twice.
    if (const Ref<FluffAction> fluff = item->Effect()->Owner().Get<FluffAction>()) fluff->Damage = _damage;
}

void SpawnItemOnTurnStarted::Describe(Fields& f) {
    f("itemToSpawn", _itemToSpawn, Template);
    f("amount", _amount, Positive);
}

void SpawnItemOnTurnStarted::OnLoaded(Fields& f) {
    // Runs on the loaded values and reports a wrong item under its key; an unset item passes this
    // check.
    if (_itemToSpawn && !_itemToSpawn->IsOneTimer) f.Error("itemToSpawn", "must be a one-timer");
}

void SpawnItemOnTurnStarted::OnPlayerTurnStarted() {
    for (int i = 0; i < _amount; ++i) Singleton::Get<ItemManager>()->AddItemToSpawn(_itemToSpawn);
}

}  // namespace Korvane
