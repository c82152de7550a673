/*
 * Keeps the hero's character on the ally side for as long as the component is enabled, and hands
 * each turn to the player through an event and a stored callback.
 */
#include "game/combat/hero.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/claw/views/item_popup_spawner.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/run/player.h"

namespace Korvane {

void Hero::Describe(Fields& f) {
    f("character", _character);
    f("popup", _popup);
}

void Hero::OnWake() { _character->Health->onDeath.Add(this, &Hero::RemoveFromFight); }

void Hero::OnEnable() { Singleton::Get<FightManager>()->AddAlly(*_character); }

// After a death the character has already left through `RemoveAlly`, so this can withdraw a
// fighter that is no longer listed.
void Hero::OnDisable() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) fight->Withdraw(*_character);
}

void Hero::PlayTurn(Callback onComplete) {
    // Stored before the event is raised, so that a listener which ends the turn at once through
    // `TurnPlayed` calls this turn's callback and not the last one's.
    _onComplete = std::move(onComplete);
    Singleton::Get<Player>()->onTurn.Raise();
}

void Hero::RemoveFromFight() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) fight->RemoveAlly(*_character);
}

void Hero::OnTriggerEnter(Collider& other) {
    const Ref<MoxItem> item = other.GetOnBody<MoxItem>();
    if (!item) return;
    _popup->Set(item);
    Singleton::Get<ItemManager>()->PlayItem(_character, item);
}

}  // namespace Korvane
