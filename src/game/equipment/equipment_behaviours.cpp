/*
 * Connects the skills of worn equipment to the player's stats and to the events of the fight.
 * `Equip` adds a modifier or subscribes, and `Unequip` undoes the same. Skills tied to a moment
 * keep two subscriptions: one to learn of the hero from `PlayerEquipmentData`, one to the battle,
 * wave or turn event that `_eventType` selects. When that event is raised, it reaches `OnBattle`,
 * `OnWave` or `OnTurn` of the concrete skill.
 */
#include "game/equipment/equipment_behaviours.h"

#include <cmath>

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/effects/effect.h"
#include "game/run/player.h"
#include "game/run/turn_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

namespace {

// Data of another type makes the reference cast throw `std::bad_cast`.
PlayerEquipmentData& PlayerData(Equipments::Data& data) { return dynamic_cast<PlayerEquipmentData&>(data); }

template <class... Args>
Event<Args...>& Moment(EquipmentEventType type, Event<Args...>& started, Event<Args...>& completed) {
    return type == EquipmentEventType::Started ? started : completed;
}

Event<>& BattleEvent(EquipmentEventType type) {
    const Ref<FightManager> fight = Singleton::Get<FightManager>();
    return Moment(type, fight->onBattleStart, fight->onBattleEnded);
}

Event<>& WaveEvent(EquipmentEventType type) {
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    return Moment(type, waves->onWaveStarted, waves->onWaveEnded);
}

Event<Ref<ITurnEntity>>& TurnEvent(EquipmentEventType type) {
    const Ref<TurnManager> turns = Singleton::Get<TurnManager>();
    return Moment(type, turns->onTurnStarted, turns->onTurnEnded);
}

// Removal names the same owner and method as the addition, so both must go through the same event.
template <class Event, class Owner, class Method>
void Listen(Event& event, bool listens, Owner* owner, Method method) {
    if (listens)
        event.Add(owner, method);
    else
        event.Remove(owner, method);
}

}  // namespace

void PlayerEquipmentData::SetCharacter(Ref<Korvane::Character> character) {
    // Stored before the event is raised, so a listener that asks for `Character` gets the new one.
    _character = character;
    onCharacterSet.Raise(character);
}

void EquipmentStatBehaviour::Equip(Equipments::Data& data) {
    // The behaviour passes itself along as the key under which `Unequip` removes the modifier.
    PlayerData(data).Player->Stats.AddModifier(StatType, Build(this));
}

void EquipmentStatBehaviour::Unequip(Equipments::Data& data) {
    PlayerData(data).Player->Stats.RemoveModifiers(StatType, this);
}

void OnCharacterEquipmentBehaviour::Equip(Equipments::Data& data) {
    // Only subscribes: a hero set earlier is not passed on, so `Character` stays empty until the
    // next `SetCharacter`.
    PlayerData(data).onCharacterSet.Add(this, &OnCharacterEquipmentBehaviour::OnCharacterSpawned);
}

void OnCharacterEquipmentBehaviour::Unequip(Equipments::Data& data) {
    PlayerData(data).onCharacterSet.Remove(this, &OnCharacterEquipmentBehaviour::OnCharacterSpawned);
}

void OnMomentEquipmentBehaviour::Describe(Fields& f) { f("eventType", _eventType); }

void OnMomentEquipmentBehaviour::Equip(Equipments::Data& data) {
    OnCharacterEquipmentBehaviour::Equip(data);
    Follow(true);
}

void OnMomentEquipmentBehaviour::Unequip(Equipments::Data& data) {
    OnCharacterEquipmentBehaviour::Unequip(data);
    Follow(false);
}

// `_eventType` must be the same on equipping and unequipping, or the removal would look in the
// other event. The manager that owns the event must exist both times.
void OnBattleEquipmentBehaviour::Follow(bool follows) {
    Listen(BattleEvent(_eventType), follows, this, &OnBattleEquipmentBehaviour::OnBattle);
}

void OnWaveEquipmentBehaviour::Follow(bool follows) {
    Listen(WaveEvent(_eventType), follows, this, &OnWaveEquipmentBehaviour::OnWave);
}

void OnTurnEquipmentBehaviour::Follow(bool follows) {
    Listen(TurnEvent(_eventType), follows, this, &OnTurnEquipmentBehaviour::OnTurnEvent);
}

void OnTurnEquipmentBehaviour::OnTurnEvent(Ref<ITurnEntity> entity) {
    // The turn events are raised for enemies too; the cast gives none for them.
    if (entity.As<Hero>()) OnTurn();
}

void AddBlockOnTurnEquipmentBehaviour::Describe(Fields& f) {
    OnMomentEquipmentBehaviour::Describe(f);
    f("blockAmount", _blockAmount, NonNegative);
}

void AddBlockOnTurnEquipmentBehaviour::OnTurn() {
    // The turn event can come before a hero has been set.
    if (!Character) return;
    // With 10 block and a `_blockAmount` of 0.25, 2.5 is rounded up and 3 is added; with no block,
    // nothing is.
    Character->Health->AddBlock(std::ceil(Character->Health->Block() * _blockAmount));
}

void AddEffectOnBattleEquipmentBehaviour::Describe(Fields& f) {
    OnMomentEquipmentBehaviour::Describe(f);
    f("effect", _effect);
    f("stack", _stack, Positive);
}

void AddEffectOnBattleEquipmentBehaviour::OnBattle() {
    // The hero is passed both as the giver and as the receiver.
    if (Character) CombatHelper::AddEffect(*Character, *Character, _effect, _stack);
}

}  // namespace Korvane
