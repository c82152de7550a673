#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "game/combat/targeting.h"

namespace Korvane {

class Character;
class ITurnEntity;

/// The roster of the battle: who is on which side, whom an action reaches, and the battle's events.
class FightManager final : public Component {
public:
    void Describe(Fields& f) override;

    /// The closest first.
    std::vector<Ref<Character>> Allies() const { return _allies.Members(); }
    std::vector<Ref<Character>> Enemies() const { return _enemies.Members(); }

    void AddAlly(Character& character);
    void AddEnemy(Character& character);

    /// A fighter has fallen. Both sides can fall in one exchange, and then both defeats are raised, in that order.
    void RemoveAlly(Character& character);
    void RemoveEnemy(Character& character);

    /// Takes a fighter off its side without anyone having won.
    void Withdraw(Character& character);

    /// Returns every enemy to the pool, with no event.
    void ClearEnemies();

    void BattleStart() { onBattleStart.Raise(); }
    void BattleEnded();
    void SetAlliesMovement(bool moving);

    /// A fighter that has left the roster still picks as one of its side.
    std::vector<Ref<Character>> GetTargetsFor(Ref<Character> character, Targeting targeting, int amount) const;

    Event<> onEnemiesDefeated;
    Event<> onHeroDefeated;
    Event<> onBattleStart;
    Event<> onBattleEnded;
    Event<Ref<Character>> onEnemyAdded;

    /// Raised by whoever acts, around each item that the hero plays and each action of an enemy.
    Event<Ref<Character>> onActionStarted;
    Event<Ref<Character>> onActionEnded;

private:
    /// A line of fighters. A newcomer takes the place that was freed last, until the line has been empty.
    class Side {
    public:
        void Add(Character& character);
        void Remove(Character& character);
        std::vector<Ref<Character>> Members() const;
        bool IsEmpty() const { return _places.empty(); }

    private:
        std::vector<Ref<Character>> _places;
        std::vector<int> _freePlaces;
    };

    void OnWake() override;
    void OnTurnStarted(Ref<ITurnEntity> entity);
    void OnTurnEnded(Ref<ITurnEntity> entity);
    void HandOver(const TextKey& banner, const Side& side);

    TextKey _yourTurnKey;
    TextKey _enemyKey;

    Side _allies;
    Side _enemies;
    OrderedSet<Ref<Character>> _enlistedAsEnemy;
};

}  // namespace Korvane
