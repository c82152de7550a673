/*
 * Ties perks to game events. The trigger classes subscribe a virtual handler in Apply and remove
 * it in Clear, so a derived perk need only supply the handler. One that overrides Apply or Clear
 * has to call the base version too, or the handler is never joined or is left behind on the event.
 */
#include "game/perks/behaviours/perk_triggers.h"

#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/hero.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

// Looked up at each call and not stored, so a handler acts on the hero of the moment.
Ref<Character> ValuedPerk::PlayerCharacter() { return Singleton::Get<Player>()->Character(); }

void OnAtkPerk::Apply(PerkData& data) {
    // The member pointer names a virtual method, so the call reaches the derived class's handler.
    // Without a character nothing is joined, and Clear makes the same test.
    if (data.Character) data.Character->onAttack.Add(this, &OnAtkPerk::OnAttack);
}

void OnAtkPerk::Clear(PerkData& data) {
    if (data.Character) data.Character->onAttack.RemoveAll(this);
}

void OnHitPerk::Apply(PerkData& data) {
    if (data.Character) data.Character->onHit.Add(this, &OnHitPerk::OnHit);
}

void OnHitPerk::Clear(PerkData& data) {
    if (data.Character) data.Character->onHit.RemoveAll(this);
}

void OnBattleStartPerk::Apply(PerkData& data) {
    data.FightManager->onBattleStart.Add(this, &OnBattleStartPerk::OnBattleStart);
}

void OnBattleStartPerk::Clear(PerkData& data) { data.FightManager->onBattleStart.RemoveAll(this); }

void OnBattleEndPerk::Apply(PerkData& data) {
    data.FightManager->onBattleEnded.Add(this, &OnBattleEndPerk::OnBattleEnded);
}

void OnBattleEndPerk::Clear(PerkData& data) { data.FightManager->onBattleEnded.RemoveAll(this); }

void OnEnemyAddedPerk::Apply(PerkData& data) {
    data.FightManager->onEnemyAdded.Add(this, &OnEnemyAddedPerk::OnEnemyAdded);
}

void OnEnemyAddedPerk::Clear(PerkData& data) { data.FightManager->onEnemyAdded.RemoveAll(this); }

// The end of a room is heard as the end of a wave.
void OnRoomEndPerk::Apply(PerkData& data) { data.WaveManager->onWaveEnded.Add(this, &OnRoomEndPerk::OnRoomEnded); }

void OnRoomEndPerk::Clear(PerkData& data) { data.WaveManager->onWaveEnded.RemoveAll(this); }

void OnTurnStarted::Apply(PerkData& data) { data.TurnManager->onTurnStarted.Add(this, &OnTurnStarted::OnTurn); }

void OnTurnStarted::Clear(PerkData& data) { data.TurnManager->onTurnStarted.RemoveAll(this); }

void OnTurnStarted::OnTurn(Ref<ITurnEntity> entity) {
    // The event carries whichever entity has the turn; the cast is null for all but the hero, so
    // enemy turns stop here.
    if (entity.As<Hero>()) OnPlayerTurnStarted();
}

void OnTurnEnded::Apply(PerkData& data) { data.TurnManager->onTurnEnded.Add(this, &OnTurnEnded::OnTurn); }

void OnTurnEnded::Clear(PerkData& data) { data.TurnManager->onTurnEnded.RemoveAll(this); }

void OnTurnEnded::OnTurn(Ref<ITurnEntity> entity) {
    // The same filter as at the start of a turn: perks such as Vaccine hear only the end of the
    // hero's own.
    if (entity.As<Hero>()) OnPlayerTurnEnded();
}

}  // namespace Korvane
