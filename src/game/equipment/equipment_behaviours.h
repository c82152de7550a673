#pragma once

#include "engine/core/event.h"
#include "engine/data/described.h"
#include "framework/korvane.h"
#include "framework/stats/stat_modifier_builders.h"

namespace Korvane {

class Character;
class Effect;
class ITurnEntity;
class Player;

namespace Equipments {

/// What the stats and skills of worn equipment act on.
class Data : public Object {};

}  // namespace Equipments

/// What they act on in the game: the player's stats, and the hero once it is spawned.
class PlayerEquipmentData final : public Equipments::Data {
public:
    explicit PlayerEquipmentData(Ref<Korvane::Player> player) : Player(player) {}

    Ref<Korvane::Character> Character() const { return _character; }
    /// Tells the skills, which act on it from then on.
    void SetCharacter(Ref<Korvane::Character> character);

    Ref<Korvane::Player> Player;
    Event<Ref<Korvane::Character>> onCharacterSet;

private:
    Ref<Korvane::Character> _character;
};

/// What a quality skill does while a piece that has it is worn. One behaviour serves every piece of its design.
class IEquipmentBehaviour : public Record {
public:
    virtual void Equip(Equipments::Data& data) = 0;
    virtual void Unequip(Equipments::Data& data) = 0;
};

/// A modifier of the player's stats: `EquipmentStatBehaviour: {StatType: CritRate, Value: 0.05}`.
class EquipmentStatBehaviour final : public IEquipmentBehaviour, public StatModifierBuilder {
public:
    void Describe(Fields& f) override { StatModifierBuilder::Describe(f); }
    void Equip(Equipments::Data& data) override;
    void Unequip(Equipments::Data& data) override;
};

/// A skill that acts on the hero, which it knows from the first spawn after it was equipped.
class OnCharacterEquipmentBehaviour : public IEquipmentBehaviour {
public:
    virtual void OnCharacterSpawned(Ref<Korvane::Character> character) { Character = character; }
    void Equip(Equipments::Data& data) override;
    void Unequip(Equipments::Data& data) override;

    Ref<Korvane::Character> Character;
};

/// When a skill acts: at the start of its moment or at its end.
enum class EquipmentEventType { Started, Completed };
ENUM_NAMES(EquipmentEventType, Started, Completed);

/// A skill that acts at a moment of the fight, at its start or at its end: `eventType: Started`.
class OnMomentEquipmentBehaviour : public OnCharacterEquipmentBehaviour {
public:
    void Describe(Fields& f) override;
    void Equip(Equipments::Data& data) override;
    void Unequip(Equipments::Data& data) override;

    EquipmentEventType EventType() const { return _eventType; }

protected:
    /// Starts or stops listening to the moment.
    virtual void Follow(bool follows) = 0;

    EquipmentEventType _eventType = EquipmentEventType::Started;
};

/// Acts as each battle starts or ends.
class OnBattleEquipmentBehaviour : public OnMomentEquipmentBehaviour {
protected:
    virtual void OnBattle() = 0;

private:
    void Follow(bool follows) override;
};

/// Acts as each room starts or ends.
class OnWaveEquipmentBehaviour : public OnMomentEquipmentBehaviour {
protected:
    virtual void OnWave() = 0;

private:
    void Follow(bool follows) override;
};

/// Acts as each of the hero's turns starts or ends; the enemies' turns are ignored.
class OnTurnEquipmentBehaviour : public OnMomentEquipmentBehaviour {
protected:
    virtual void OnTurn() = 0;

private:
    void Follow(bool follows) override;
    void OnTurnEvent(Ref<ITurnEntity> entity);
};

/// At each of the hero's turns, adds the fraction `blockAmount` of the block it holds, rounded up.
class AddBlockOnTurnEquipmentBehaviour final : public OnTurnEquipmentBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnTurn() override;

    float _blockAmount = 0;
};

/// At each battle, gives the hero `stack` stacks of `effect`, as if it gave them itself.
class AddEffectOnBattleEquipmentBehaviour final : public OnBattleEquipmentBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnBattle() override;

    Ref<Effect> _effect;
    int _stack = 1;
};

}  // namespace Korvane
