/*
 * Plays short scenes between two fighters, `hero` and `foe`, and checks the health, stacks, block,
 * items and currency they leave behind. A test gives effects or stats first, then sets them off
 * with a hit, an action written as YAML, an item played or a passed round. Health is counted down
 * from 100, so an expected 95 means 5 damage came through. Waits matter where an action takes
 * time: a check made too early would see it half done, which some tests do on purpose.
 */
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/economy/currency_so.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "play/arena_test.h"

using namespace Korvane;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Effects : public ArenaTest {
protected:
    static ItemManager& Items() { return *Singleton::Get<ItemManager>(); }
    static Ref<MoxItem> Item(const std::string& name) { return PerGame<Catalog>().Get<MoxItem>("items/" + name); }

    // Matches on the prefab an item was spawned from, so copies of one prefab count together,
    // whatever their own state.
    static int InTank(Ref<MoxItem> prefab) {
        const auto isOne = [&](const MoxItem* item) { return item->Prefab == prefab; };
        return static_cast<int>(std::ranges::count_if(Items().ItemsInTank(), isOne));
    }

    /// Starts an action for `source`, and does not wait for it.
    Ref<EffectAction> Begin(Fighter source, std::string_view yaml) {
        // The action gets a spawned object of its own, so a test can despawn that object or stop
        // its routine midway through the returned handle. The source stands in for both arguments
        // of the effect data.
        const Ref<EffectAction> action = Pool::Spawn(Define(yaml))->Get<EffectAction>();
        action->StartRoutine(action->Play(EffectData::Make(source, source)));
        return action;
    }
};

TEST_F(Effects, PoisonStacksTicksPastBlockAndRunsOut) {
    // The two gifts join into one effect of 3 stacks that ticks for 3, 2 and 1: 100 becomes 97,
    // 95, then 94. The fourth round must change nothing.
    Give(hero, "poison", 2, foe);
    Give(hero, "poison", 1, foe);
    EXPECT_THAT(hero->Effectable().Effects(), SizeIs(1));
    // Block of 9 is more than any single tick, so if block absorbed poison the health would stay
    // at 100.
    hero->Health->SetKeepableBlock(9);
    hero->Health->SetBlock(9);
    for (const float expected : {97, 95, 94, 94}) {
        PassRound();
        EXPECT_EQ(hero->Health->Value(), expected);
    }
    EXPECT_THAT(hero->Effectable().Effects(), IsEmpty());
}

TEST_F(Effects, ReapplyingFollowsTheEffectsRule) {
    // Three rules for a second gift: time bombs stay apart as two effects, a claw thief keeps one
    // effect and takes the new stack of 1 over the old 3, and strength adds up.
    Give(foe, "time_bomb", 3);
    Give(foe, "time_bomb", 3);
    EXPECT_THAT(foe->Effectable().Effects(), SizeIs(2));

    Give(hero, "claw_thief", 3);
    Give(hero, "claw_thief", 1);
    EXPECT_THAT(hero->Effectable().Effects(), SizeIs(1));
    EXPECT_EQ(StacksOf(hero, "claw_thief"), 1);

    Give(hero, "strength", 1);
    Give(hero, "strength", 2);
    // 1 + 2 gives 3 stacks, and 3 * 1.5 = 4.5 comes out as 4.
    hero->Effectable().MultiplyEffectStack("strength", 1.5f);
    EXPECT_EQ(hero->Stats[StatType::Strength], 4);
    // Removing 9 from the 4 held must stop at 0, not leave a negative strength.
    Act(hero, "BuffAction: {actionType: Remove, effect: effects/strength, stack: 9}");
    EXPECT_EQ(hero->Stats[StatType::Strength], 0);
}

TEST_F(Effects, EachDoesWhatItsTextSays) {
    struct Case {
        const char* effect;
        int stack;
        /// After the holder has struck the hero for 5, and the hero has struck back twice.
        float heroHealth, holderHealth;
        int stacksLeft;
    };
    // Without an effect the row would read 95 and 90. Strength 2 turns the holder's strike into 7,
    // so 93. Thorns return half of each 5, rounded to 3, so 100 - 5 - 3 - 3 = 89. A mirror of 1
    // sends back the first strike only, which costs the hero 10 in all and the holder 5.
    const Case cases[] = {
        {"strength", 2, 93, 90, 2}, {"weakness", 2, 97, 90, 2}, {"blind", 5, 100, 90, 5},
        {"focus", 4, 92, 90, 4},    {"burn", 3, 95, 87, 2},     {"thorns", 1, 89, 90, 1},
        {"evasion", 1, 95, 95, 0},  {"rage", 3, 95, 90, 1},     {"mirror", 1, 90, 95, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // Each row needs a fresh holder and a reset hero, or damage and stacks from the last row
        // would spoil its totals. The old dummy goes while `foe` still names it.
        Pool::Despawn(foe->Owner());
        foe = SpawnDummy();
        hero->Initialize();
        Give(foe, c.effect, c.stack);
        for (const Fighter& actor : {foe, hero, hero}) {
            Act(actor, "extends: actions/strike");
            game->Wait(0.5);
        }
        EXPECT_EQ(hero->Health->Value(), c.heroHealth);
        EXPECT_EQ(foe->Health->Value(), c.holderHealth);
        EXPECT_EQ(StacksOf(foe, c.effect), c.stacksLeft);
    }
}

TEST_F(Effects, ThoseThatCountTurnsActAndWearOff) {
    PassRound();
    // Taking 10 first leaves room to heal: 90 plus 2 from regeneration makes the 92 expected
    // below. The block of 2 likewise matches fortify's stack.
    Hit(foe, hero, 10);
    for (const char* effect : {"regeneration", "fortify", "venom", "weakness"}) Give(hero, effect, 2);
    Hit(hero, foe, 1);
    PassRound();
    EXPECT_EQ(hero->Health->Value(), 92);
    EXPECT_EQ(hero->Health->Block(), 2);
    EXPECT_EQ(hero->Stats[StatType::Strength], 0);
    EXPECT_EQ(foe->Health->Value(), 97);
    PassRound();
    EXPECT_THAT(hero->Effectable().Effects(), IsEmpty());
}

TEST_F(Effects, FreezeCostsAnActionForEachStack) {
    // The enemy has three attacks in its turn. Two stacks of freeze cost it two of them, and the 5
    // health the hero loses is the one that remains.
    const Fighter enemy = SpawnDummy("Enemy: {actions: [[$Jab, $Jab, $Jab]]}\nchildren: {Jab: moves/attack}");
    PassRound();
    Give(enemy, "freeze", 2, hero);
    PassRound();
    EXPECT_EQ(hero->Health->Value(), 95);
    EXPECT_THAT(enemy->Effectable().Effects(), IsEmpty());
}

TEST_F(Effects, TwoCountersAnswerEachOtherOnce) {
    Give(hero, "thorns", 1);
    Give(foe, "thorns", 1);
    // The foe drops to 92 and returns half of 8, leaving the hero at 96. The hero's thorns return
    // half of that 4, leaving the foe at 90. A further answer would take the hero below 96.
    Hit(hero, foe, 8);
    EXPECT_EQ(hero->Health->Value(), 96);
    EXPECT_EQ(foe->Health->Value(), 90);

    foe->Health->TakeDamage(8);
    EXPECT_EQ(hero->Health->Value(), 96) << "there was no attacker";
}

TEST_F(Effects, AMirrorSendsBackAWholeActionForOneStackAndStartsWithNothingPending) {
    Give(hero, "mirror", 1);
    Hit(foe, hero, 40);
    // Clearing the effects after the first hit must also drop what that mirror had yet to send
    // back. Were the 40 still to arrive, the foe would end far below the 90 checked at the end.
    hero->ClearEffects();

    Give(hero, "mirror", 2);
    Act(foe, "MultiAction: {}\nchildren: {A: actions/strike, B: actions/throw, C: actions/inflict}");
    game->Wait(0.5);
    EXPECT_TRUE(hero->Health->IsFullLife());
    EXPECT_EQ(foe->Health->Value(), 90);
    EXPECT_EQ(StacksOf(foe, "poison"), 1);
    EXPECT_EQ(StacksOf(hero, "mirror"), 1);
}

TEST_F(Effects, ATimeBombCountsItemsAndTheThiefTakesAClaw) {
    // Two stacks mean two items: the first leaves the foe at 100, the second sets off 15 damage.
    Give(foe, "time_bomb", 2, hero);
    for (const float expected : {100, 85}) {
        Items().PlayItem(hero, Items().Spawn(hero, Item("wooden_shield")));
        game->Wait(1);
        EXPECT_EQ(foe->Health->Value(), expected);
    }

    // No claw is played here, so each turn's come on top of the last one's.
    const Ref<ClawManager> claws = Singleton::Get<ClawManager>();
    // Read before the round passes, as the amount of one turn. With 3 claws a turn, the next turn
    // would bring the total to 6, and the thief makes it 5.
    const int clawsInATurn = claws->ClawAmount();
    Give(hero, "claw_thief", 1, foe);
    PassRound();
    EXPECT_EQ(claws->ClawAmount(), 2 * clawsInATurn - 1);
}

TEST_F(Effects, AProjectileOutlivesItsItemButNotItsFighters) {
    const char* const slow = "extends: actions/throw\nProjectileAction: {duration: 1, amount: 3}";
    const Ref<EffectAction> item = Begin(hero, slow);
    // Half of the flight time of 1, so the item is despawned with its projectiles in the air. All
    // three still land for 5 each: 100 - 15 = 85.
    game->Wait(0.5);
    Pool::Despawn(item->Owner());
    game->Wait(1);
    EXPECT_EQ(foe->Health->Value(), 85);

    Begin(hero, slow);
    Begin(foe, slow);
    game->Wait(0.5);
    Pool::Despawn(foe->Owner());
    // The pool must hand out the very same object again, or the next checks prove nothing: a
    // projectile that only remembered the pointer would now hit the new fighter living in it.
    ASSERT_EQ(Pool::Spawn(foe->Owner().SourceTemplate()), &foe->Owner());
    game->Wait(1);
    EXPECT_TRUE(foe->Health->IsFullLife());
    EXPECT_TRUE(hero->Health->IsFullLife());
}

TEST_F(Effects, TextsShowTheNumbersAsTheyWouldComeOut) {
    SetStat(hero, StatType::Strength, 2);
    SetStat(hero, StatType::DamageMultiplier, 1.5f);
    SetStat(hero, StatType::BlockMultiplier, 1.5f);
    hero->Health->SetBlock(6);
    // Each row holds the action, its text for the hero, and its text with no fighter. Physical
    // damage is (4 + 2) * 1.5 = 9, while the row without a damage type gets only the multiplier.
    // Block of 5 * 1.5 = 7.5 shows as 8. Multiplying the present block of 6 by 3 adds 12, which is
    // the number shown.
    const char* const cases[][3] = {
        {"DamageAction: {damage: 4, damageType: Physical, scaling: Damage}", "9", "4"},
        {"DamageAction: {randomize: true, random: [2, 4], scaling: Damage}", "3 to 6", "2 to 4"},
        {"DamageAction: {damage: 0.1, scaling: Health}", "10%", "10%"},
        {"BlockAction: {amount: 5}", "8", "5"},
        {"BlockAction: {type: Multiply, amount: 3}", "12", "3"},
        {"HealAction: {type: PercentageHP, randomize: true, random: [0.1, 0.25]}", "10% to 25%", "10% to 25%"},
        {"StatModifierAction: {statType: Strength, value: 16.8}", "16.8", "16.8"},
        {"StatModifierAction: {statType: CritRate, value: 0.0000001}", "0.0000001", "0.0000001"},
    };
    for (const auto& [yaml, forHero, forNobody] : cases) {
        const Ref<IEffectValue> value = Define(yaml)->Get<IEffectValue>();
        EXPECT_EQ(value->ValueToString(hero), forHero) << yaml;
        EXPECT_EQ(value->ValueToString(nullptr), forNobody) << yaml;
    }
}

TEST_F(Effects, ItemsInFlightAreLeftAloneAndDeliveredEvenWhenTheVolleyIsCancelled) {
    Items().DespawAllItems();
    const Ref<EffectAction> volley = Begin(
        foe,
        "extends: actions/meddle\nItemAction: {type: Spawn, amount: 3, delay: 9, spawnData: {Item: items/dagger}}");
    // Long enough for the first dagger of three and too short for the rest, so the swap and the
    // deletion below run while two are still to come.
    game->Wait(1);
    EXPECT_EQ(InTank(Item("dagger")), 1);

    // The map goes both ways, so an item swapped twice in one pass would be a dagger again.
    Act(foe, "SwapItemAction: {itemSwapDico: {items/dagger: items/war_hammer, items/war_hammer: items/dagger}}");
    Act(foe, "extends: actions/meddle\nItemAction: {amount: 9}");
    EXPECT_EQ(InTank(Item("war_hammer")), 1);
    EXPECT_THAT(Items().DeletedItem, SizeIs(1));

    // Stopping the routine alone would lose the rest of the volley; the cleanup must deliver the
    // two daggers that had not arrived.
    volley->StopAllRoutines();
    volley->Cleanup();
    EXPECT_EQ(InTank(Item("dagger")), 2);
}

TEST_F(Effects, DeletingTakesTheRarestAndScalingSparesTheIgnored) {
    Items().DespawAllItems();
    // The rarest piece is spawned last, so taking simply the first item would fail the test.
    const Ref<MoxItem> plain = Items().Spawn(hero, Item("short_sword"));
    const Ref<MoxItem> spared = Items().Spawn(hero, Item("wooden_shield"));
    const Ref<MoxItem> rare = Items().Spawn(hero, Item("war_hammer"));

    Act(foe, "extends: actions/meddle");
    EXPECT_LT(rare->Owner().Position().y, -99);

    // An amount of 9 covers everything left in the tank, so the shield can only keep its size
    // through the ignore list.
    Act(foe,
        "extends: actions/meddle\nItemAction: {type: Scale, amount: 9, scaleData: {Scale: 0.5, Ignore: "
        "[items/wooden_shield]}}");
    EXPECT_EQ(plain->Owner().LocalScale().x, 0.5f);
    EXPECT_EQ(spared->Owner().LocalScale().x, 1);
}

TEST_F(Effects, StealingStopsAtAnEmptyPurse) {
    const Ref<CurrencySO> gold = PerGame<Catalog>().Get<CurrencySO>("currencies/gold");
    // Empties the purse first, so that the 30 earned is the whole balance and a theft of 50 must
    // stop at 0.
    gold->Consume(gold->Amount());
    Act(hero, "extends: actions/earn\nCurrencyAction: {amount: 30}");
    EXPECT_EQ(gold->Amount(), 30);
    Act(foe, "extends: moves/steal\nCurrencyAction: {amount: 50}");
    EXPECT_EQ(gold->Amount(), 0);
}

}  // namespace
