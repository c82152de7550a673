#include "game/combat/hero.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"

namespace Korvane {

void Hero::Describe(Fields& f) { f("character", _character); }

void Hero::OnWake() { _character->Health->onDeath.Add(this, &Hero::RemoveFromFight); }

void Hero::OnEnable() { Singleton::Get<FightManager>()->AddAlly(*_character); }

void Hero::OnDisable() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) fight->Withdraw(*_character);
}

void Hero::PlayTurn(Callback onComplete) { _onComplete = std::move(onComplete); }

void Hero::RemoveFromFight() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) fight->RemoveAlly(*_character);
}

void Hero::OnTriggerEnter(Collider&) {}

}  // namespace Korvane
