#pragma once

#include "game/perks/perk_behaviour.h"

namespace Korvane {

class ITurnEntity;

/// A behaviour whose effect comes down to one number.
class ValuedPerk : public IPerkBehaviour {
public:
    virtual float GetDescriptionValue() const { return 0; }

protected:
    /// The player's fighter as it is now; none between runs.
    static Ref<Character> PlayerCharacter();
};

/// Acts as the hero attacks, before block counts.
class OnAtkPerk : public IPerkBehaviour {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnAttack(Character& dealer, Character& target, float damage) = 0;
};

/// Acts when a hit of the hero's has landed, with the damage that reached health.
class OnHitPerk : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnHit(Character& dealer, Character& target, float damage) = 0;
};

/// Acts as each battle starts, and again after a revive.
class OnBattleStartPerk : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnBattleStart() = 0;
};

/// Acts as each battle ends.
class OnBattleEndPerk : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnBattleEnded() = 0;
};

/// Acts on each enemy that joins a battle.
class OnEnemyAddedPerk : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnEnemyAdded(Ref<Character> enemy) = 0;
};

/// Acts as each room ends, the shop in which it was taken included.
class OnRoomEndPerk : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnRoomEnded() = 0;
};

/// Acts as each of the hero's turns starts.
class OnTurnStarted : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnPlayerTurnStarted() = 0;

private:
    void OnTurn(Ref<ITurnEntity> entity);
};

/// Acts as each of the hero's turns ends.
class OnTurnEnded : public ValuedPerk {
public:
    void Apply(PerkData& data) override;
    void Clear(PerkData& data) override;

protected:
    virtual void OnPlayerTurnEnded() = 0;

private:
    void OnTurn(Ref<ITurnEntity> entity);
};

/// No event drives this one, so a perk built on it does nothing.
class OnTakeDamagePerk : public ValuedPerk {
public:
    void Apply(PerkData&) override {}
    void Clear(PerkData&) override {}

    virtual void OnTakeDamage(float damage, int amount) = 0;
};

}  // namespace Korvane
