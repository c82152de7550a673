/*
 * Plays fights with a hero and dummy or pooled enemies, then reads health, block, effects, targets
 * and gold to check the combat rules. A test spawns its fighters, sets stats or block by hand, and
 * drives the fight either by direct hits and actions or by passing whole rounds, in which enemies
 * play what they announced before. Fighters die into a pool and come back out of it, so several
 * tests depend on who was spawned, felled or despawned first.
 */
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/scene/pool.h"
#include "game/combat/combat_helper.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_action_sequencer.h"
#include "game/economy/currency_so.h"
#include "game/effects/effectable.h"
#include "play/arena_test.h"

using namespace Korvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Combat : public ArenaTest {
protected:
    // Names of the actions the enemy holds ready for its coming turn, in playing order; an enemy
    // with nothing left to play gives an empty list.
    static std::vector<std::string> Announced(Fighter enemy) {
        std::vector<std::string> names;
        for (const auto& action : enemy->Owner().Get<Enemy>()->CurrentActions())
            names.push_back(action->Owner().Name());
        return names;
    }
};

TEST_F(Combat, AHitGoesThroughTheRulesInOrder) {
    using enum StatType;
    struct Case {
        const char* name;
        StatType stat;
        float rate, damage, block;
        float foeHealth, foeBlock, heroHealth;
    };
    // Fractions of a point round up: 9.2 takes 10 health. Piercing sends a quarter of 10, so 3,
    // straight to health (97), and the other 7 come off the block of 20 (13). Lifesteal counts the
    // 5 that pass the block, and half of them heals 3. Reflection counts the full 10 even when all
    // of it is blocked, and costs the hero 3.
    const Case cases[] = {
        {"rounded up", Strength, 0, 9.2f, 0, 90, 0, 50},
        {"blocked in part", Strength, 0, 10, 4, 94, 0, 50},
        {"piercing", BlockPenetrationRate, 0.25f, 10, 20, 97, 13, 50},
        {"critical", CritRate, 1, 7, 0, 89, 0, 50},
        {"lifesteal from what got through", Lifesteal, 0.5f, 10, 5, 95, 0, 53},
        {"reflected though blocked", ReflectRate, 0.25f, 10, 10, 100, 0, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->Health->HealthPoint.Set(50);
        foe->Health->HealthPoint.Reset();
        foe->Health->SetBlock(c.block);
        // Reflection belongs to the one who is hit, the other rates to the one who hits.
        const Fighter holder = c.stat == ReflectRate ? foe : hero;
        SetStat(holder, c.stat, c.rate);
        Hit(hero, foe, c.damage);
        // Hero and foe are shared by the cases, so a rate left standing would spoil the next one.
        SetStat(holder, c.stat, 0);
        EXPECT_EQ(foe->Health->Value(), c.foeHealth);
        EXPECT_EQ(foe->Health->Block(), c.foeBlock);
        EXPECT_EQ(hero->Health->Value(), c.heroHealth);
    }
}

TEST_F(Combat, MissesAndDodgesStopHitsAndEffects) {
    const char* const attack = "MultiAction: {}\nchildren: {A: actions/strike, B: actions/strike, C: actions/inflict}";
    int dodges = 0;
    foe->onDodged.Add(foe.Get(), [&] { ++dodges; });

    // A rate of 2 lies above the 1 that already makes a hit critical for certain, so chance plays
    // no part.
    SetStat(foe, StatType::DodgeRate, 2);
    Act(hero, attack);
    SetStat(foe, StatType::DodgeRate, 0);
    SetStat(hero, StatType::MissRate, 2);
    Act(hero, attack);

    // The three children of the attack count as one dodge, and the later miss is not reported as a
    // dodge at all.
    EXPECT_EQ(dodges, 1);
    EXPECT_TRUE(foe->Health->IsFullLife());
    EXPECT_THAT(foe->Effectable().Effects(), IsEmpty());
}

TEST_F(Combat, TheDeadStayDeadAndComeBackFromThePoolClean) {
    const Fighter slime = SpawnFile("enemies/slime");
    int deaths = 0;
    slime->Health->onDeath.Add(slime.Get(), [&] { ++deaths; });
    Give(slime, "strength", 3);
    slime->Health->SetKeepableBlock(4);

    Hit(hero, slime, 500);
    Hit(hero, slime, 500);
    CombatHelper::Heal(*slime, 10);
    // Whatever puts health back into a fallen fighter, it does not die twice in one life.
    slime->Health->HealthPoint.Set(1);
    Hit(hero, slime, 500);
    // An effect given to a dead fighter does not stick, and the strength from before its death is
    // gone too.
    Give(slime, "poison", 2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(slime->Health->Value(), 0);
    EXPECT_THAT(slime->Effectable().Effects(), IsEmpty());
    EXPECT_THAT(fight->GetTargetsFor(slime, Targeting::AllEnemies, 1), ElementsAre(hero));

    // Set by hand, so that the checks below fail unless coming back from the pool resets them.
    slime->IsMissing = slime->IsDodging = true;
    game->Wait(0.6);
    // The pool has to hand back the same object, or the checks below would look at a fresh one and
    // prove nothing.
    ASSERT_EQ(SpawnFile("enemies/slime"), slime);
    EXPECT_TRUE(slime->Health->IsFullLife());
    EXPECT_EQ(slime->Health->KeepableBlock(), 0);
    EXPECT_EQ(slime->Stats[StatType::Strength], 0);
    EXPECT_FALSE(slime->IsMissing);
    EXPECT_FALSE(slime->IsDodging);

    // The other way into the pool: put away while alive, without a death to strip the effects.
    Give(slime, "poison", 2);
    Pool::Despawn(slime->Owner());
    EXPECT_THAT(slime->Effectable().Effects(), IsEmpty()) << "put away alive";
}

TEST_F(Combat, TargetsFollowTheLineWhoseFreedPlacesAreReused) {
    using enum Targeting;
    const Fighter second = SpawnDummy();
    const Fighter third = SpawnDummy("Character: {Stats: {MaxHealth: 50}}");
    Hit(hero, second, 40);
    Hit(hero, third, 30);
    EXPECT_THAT(fight->GetTargetsFor(hero, ClosestEnemy, 0), ElementsAre(foe));
    EXPECT_THAT(fight->GetTargetsFor(hero, FurthestEnemy, 2), ElementsAre(third, second));
    // The foe is unhurt and left out; second has lost 40 points and third 30.
    EXPECT_THAT(fight->GetTargetsFor(hero, LowestHPEnemy, 2), ElementsAre(second, third));
    // A count of 0 yields nobody here, whereas the closest enemy is found even with 0.
    EXPECT_THAT(fight->GetTargetsFor(hero, LowestHPEnemy, 0), IsEmpty());
    EXPECT_THAT(fight->GetTargetsFor(third, ClosestAlly, 1), ElementsAre(foe));

    Hit(hero, second, 500);
    const Fighter fourth = SpawnDummy();
    // The newcomer stands where second fell, between the others, and not at the end of the line.
    EXPECT_THAT(fight->Enemies(), ElementsAre(foe, fourth, third));

    for (const Fighter& enemy : fight->Enemies()) Pool::Despawn(enemy->Owner());
    const Fighter closest = SpawnDummy();
    const Fighter furthest = SpawnDummy();
    EXPECT_THAT(fight->Enemies(), ElementsAre(closest, furthest));
}

TEST_F(Combat, AnEnemyPlaysWhatItAnnouncedAndSkipsWhatMayRunOnlyOnce) {
    const Fighter enemy = SpawnDummy(R"(
Enemy: {actions: [[$Opener], [$Jab, $Guard]]}
children:
  Opener: {extends: moves/attack, EnemyActionSequencer: {RunOnce: true}, DamageAction: {damage: 20}}
  Jab: {extends: moves/shoot, DamageAction: {damage: 3}}
  Guard: moves/guard
)");
    const Fighter spent = SpawnDummy(R"(
Enemy: {actions: [[$Once]]}
children: {Once: {extends: moves/guard, EnemyActionSequencer: {RunOnce: true}}}
)");
    PassRound();
    EXPECT_THAT(Announced(enemy), ElementsAre("Opener"));

    hero->Health->SetBlock(50);
    hero->Health->SetKeepableBlock(7);
    PassRound();
    // The Opener's 20 would leave 30 of the 50 block; only the keepable 7 outlast the round.
    EXPECT_EQ(hero->Health->Block(), 7);
    EXPECT_THAT(Announced(enemy), ElementsAre("Jab", "Guard"));
    EXPECT_THAT(Announced(spent), IsEmpty());

    PassRound();
    // The Jab's 3 come off the 7 kept. Afterwards the used-up Opener is passed over and the second
    // turn is announced again.
    EXPECT_EQ(hero->Health->Block(), 4);
    EXPECT_EQ(enemy->Health->Block(), 5);
    EXPECT_THAT(Announced(enemy), ElementsAre("Jab", "Guard"));
}

TEST_F(Combat, AnEnemyFelledInOneTurnPaysHalfAsMuchAgain) {
    const Ref<CurrencySO> gold = PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    const double before = gold->Amount();
    const Fighter worn = SpawnDummy();
    const Fighter fresh = SpawnDummy();
    // This scratch comes a round before the kill, so worn is not felled within one turn and pays
    // the plain 10.
    Hit(hero, worn, 1);
    PassRound();

    Hit(hero, worn, 500);
    EXPECT_EQ(gold->Amount(), before + 10);
    Hit(hero, fresh, 60);
    Hit(hero, fresh, 60);
    // Both hits fall in one turn, so fresh pays 15 on top of the 10.
    EXPECT_EQ(gold->Amount(), before + 25);
}

TEST_F(Combat, AnEnemyThatDiesInItsOwnTurnHandsItOn) {
    const Fighter doomed = SpawnFile("enemies/slime");
    SpawnDummy("Enemy: {actions: [[$Jab]]}\nchildren: {Jab: moves/attack}");
    PassRound();
    Give(doomed, "poison", 99, hero);
    PassRound();
    EXPECT_TRUE(Pool::Holds(doomed->Owner()));
    // The slime spawned first and died of its poison; the lost health shows that the dummy after
    // it still got its turn.
    EXPECT_EQ(hero->Health->Value(), 95);
}

}  // namespace
