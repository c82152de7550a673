/*
 * Boots the game into its first battle and swaps the battle's enemies for a dummy that tests can
 * hit, give effects or let pass rounds. SetUp runs in a fixed order: the dummy's file must be in
 * the catalog before a dummy is spawned, and the hero takes its stats from that dummy. Enemies
 * from inline yaml go through Define and then Spawn, while SpawnFile takes an object the catalog
 * has already. The helpers end with a short wait where the game needs time to react, so a test can
 * read results straight after them.
 */
#include "play/arena_test.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/combat/combat_helper.h"
#include "game/combat/hero.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/run/turn_manager.h"

using namespace Korvane;

namespace {

constexpr std::string_view Dummy = R"(
extends: templates/enemy
Character: {Stats: {MaxHealth: 100}}
Enemy: {Name: Dummy, localizationKey: enemy_slime, Icon: fighters/slime, goldsOnDeath: 10}
children: {Art: {Puppet: {sprite: fighters/slime}}}
)";

// The cast gives an empty result when the current entity is not a Hero, which reads as false.
bool IsHerosTurn() { return Singleton::Get<TurnManager>()->CurrentEntity().As<Hero>(); }

}  // namespace

void ArenaTest::SetUp() {
    Boot();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a battle that
    // never reached the hero.
    ASSERT_TRUE(WaitUntil(IsHerosTurn));
    PerGame<Catalog>().AddFile("arena/dummy", Dummy);
    fight = Singleton::Get<FightManager>();
    fight->ClearEnemies();
    foe = SpawnDummy();
    hero = fight->Allies().at(0);
    hero->Initialize(foe->Stats);
}

Ref<SceneObject> ArenaTest::Define(std::string_view yaml) {
    Catalog& catalog = PerGame<Catalog>();
    // The counter keeps names apart: SetUp's own dummy becomes arena/1, so a test's first
    // definition is arena/2.
    const std::string name = fmt::format("arena/{}", ++_files);
    catalog.AddFile(name, yaml);
    const Ref<SceneObject> object = catalog.Get<SceneObject>(name);
    EXPECT_THAT(catalog.Errors().Lines(), testing::IsEmpty());
    return object;
}

ArenaTest::Fighter ArenaTest::Spawn(Ref<SceneObject> original) {
    const Fighter enemy = Pool::Spawn(original, nullptr, {Vec2{2, -6}})->Get<Character>();
    // Stats are cleared after this wait, so that what is added to a new enemy meanwhile goes too.
    game->Wait(0.05);
    // Whatever the level adds to its enemies is tuning, which no rule depends on.
    enemy->Stats.Clear();
    return enemy;
}

ArenaTest::Fighter ArenaTest::SpawnFile(std::string_view name) {
    return Spawn(PerGame<Catalog>().Get<SceneObject>(name));
}

// The yaml follows the extends line, so it must hold top-level keys; an empty one gives the plain
// dummy.
ArenaTest::Fighter ArenaTest::SpawnDummy(std::string_view yaml) {
    return Spawn(Define(fmt::format("extends: arena/dummy\n{}", yaml)));
}

void ArenaTest::Act(Fighter actor, std::string_view yaml) {
    const Ref<EffectAction> action = Pool::Spawn(Define(yaml))->Get<EffectAction>();
    fight->onActionStarted.Raise(actor);
    const RoutineHandle play = action->StartRoutine(action->Play(EffectData::Make(actor, actor)));
    // An action that never ends fails the test without leaving the method, so the cleanup and the
    // end event still happen.
    EXPECT_TRUE(WaitUntil([&] { return !play.IsRunning(); }));
    action->Cleanup();
    fight->onActionEnded.Raise(actor);
    game->Wait(0.2);
}

void ArenaTest::Give(Fighter target, std::string_view effect, int stack, Fighter source) {
    const Ref<Effect> original = PerGame<Catalog>().Get<Effect>(fmt::format("effects/{}", effect));
    // Without a source, the target counts as the giver of its own effect.
    CombatHelper::AddEffect(source ? *source : *target, *target, original, stack);
    game->Wait(0.1);
}

int ArenaTest::StacksOf(Fighter fighter, std::string_view effect) {
    const Ref<Effect> active = fighter->Effectable().Find(effect);
    return active ? active->Stack() : 0;
}

void ArenaTest::PassRound() {
    const Ref<TurnManager> turns = Singleton::Get<TurnManager>();
    const Object listener;
    bool hasBegun = false;
    // Listens before the turn is played, or a round that starts at once would be missed.
    turns->onRoundStarted.Add(&listener, [&] { hasBegun = true; });
    hero->Owner().Get<Hero>()->TurnPlayed();
    EXPECT_TRUE(WaitUntil([&] { return hasBegun; }));
    game->Wait(0.6);
}

void ArenaTest::SetStat(Fighter fighter, StatType type, float value) { fighter->Stats.Get(type).BaseValue = value; }

void ArenaTest::Hit(Fighter dealer, Fighter target, float damage) {
    CombatHelper::Damage(*dealer, *target, damage, CombatHelper::Ignore::None, CombatHelper::DamageType::Physical,
                         true);
}
