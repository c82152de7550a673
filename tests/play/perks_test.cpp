/*
 * Measures each perk against the number in its own text, then tests the rooms that hand perks out.
 * For the measurements a probe reads one value in a freshly prepared battle, first without the
 * perk and then at each of its levels, and the gain must equal the number the player reads. The
 * second group of tests puts shops and a gold room at the front of a level and checks offers,
 * rerolls, the video that gives all perks, the bot's way through and a resume after a kill.
 */
#include <regex>

#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"
#include "game/claw/item_manager.h"
#include "game/claw/mox_item.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/economy/currency_price.h"
#include "game/economy/currency_so.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"
#include "game/perks/perk_system.h"
#include "game/run/game_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/run/wave_manager.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

namespace Sight = Playtest::Sight;
using CombatHelper::DamageType;

// The object is the catalogue's own, so rooms inserted through it are the ones the game plays.
template <class T>
Ref<T> Data(const std::string& name) {
    return PerGame<Catalog>().Get<T>(name);
}

Character& Hero() { return *Sight::Hero(); }
// Throws when there is no enemy, so a battle must be under way.
Character& Foe() { return *Sight::Enemies().at(0); }
ItemManager& Items() { return *Singleton::Get<ItemManager>(); }
CurrencySO& Gold() { return *Data<CurrencySO>("currencies/gold"); }

// A missing effect counts as 0, so readings with and without a perk can be subtracted.
float Stacks(Character& fighter, std::string_view guid) {
    const Ref<Effect> effect = fighter.Effectable().Find(guid);
    return effect ? static_cast<float>(effect->Stack()) : 0;
}

// Names a dealer, unlike Health::TakeDamage, so that perks that answer an attack have one to
// answer.
void Hit(Character& dealer, Character& target, float damage) {
    CombatHelper::Damage(dealer, target, damage, CombatHelper::Ignore::None, DamageType::Physical, false);
}

/// The first number that the player reads in the text of that level.
float Promise(const PerkSO& perk, int level) {
    // Tags go first, or a number inside one would be taken for the promise: "<size=70%>12</size>"
    // must give 12 and not 70. Text without a number gives -1.
    const std::string text = std::regex_replace(perk.GetDescription(level), std::regex("<[^>]*>"), "");
    std::smatch number;
    return std::regex_search(text, number, std::regex("[0-9]+")) ? std::stof(number.str()) : -1;
}

class PerksTest : public PlayTest {
protected:
    /// Reads, in a battle that has just begun, something that a perk must raise by the number in its text.
    struct Probe {
        // A perk must make this rise. Where it lowers something, the probe returns the negated
        // value: foe health going from 1000 to 988 reads as -1000 and then -988, a gain of 12.
        std::function<float()> read;
        /// The number is a percentage of the reading without the perk.
        bool isShare = false;
    };

    std::map<std::string, Probe> Probes();

    /// Starts the room again with fighters of 1000 health, the hero at 400, and no perk but `perk`, if any.
    void BeginBattle(Ref<PerkSO> perk, int level) {
        const Ref<PerkSystem> perks = Singleton::Get<PerkSystem>();
        // The perk of the previous measurement goes first, so that the baseline and each level
        // start alike.
        perks->Reset();
        Renew(Hero());
        // Far below zero, so that chance criticals don't disturb the readings. A probe of the rate
        // itself is unharmed, as the offset is in both readings and cancels out.
        Hero().Stats.Get(StatType::CritRate).BaseValue = -1;
        // Leaves 400 of 1000, which gives healing perks room to show their whole effect.
        Hero().Health->TakeDamage(600);
        // Activated before the reset, so that a perk that acts as a battle begins is already in
        // place.
        if (perk) perks->Activate(perks->CreatePerkInstance(perk, level));
        Singleton::Get<WaveManager>()->ResetWave();
        game->Wait(0.1);
        // Must come before the turn starts. Renewing clears effects and sets up health again,
        // which would wipe out what a perk such as toxic_cloud does to the foe at the start.
        Renew(Foe());
        AwaitTurn();
    }

    static void Renew(Character& fighter) {
        fighter.ClearEffects();
        // With a maximum of 1000, one percent is 10 health. It is set before Initialize so that
        // the fighter is set up with the new value.
        fighter.Stats.Get(StatType::MaxHealth) = Stat(1000);
        fighter.Initialize();
    }

    void AwaitTurn() { ASSERT_TRUE(WaitUntil(Sight::IsSteering)); }

    /// Gives up the turn's claws, and returns how many there were.
    int PassTurn() {
        const Ref<ClawManager> claws = Singleton::Get<ClawManager>();
        // Counted once before the loop, as each despawn changes the amount.
        const int count = claws->ClawAmount();
        for (int i = 0; i < count; ++i) claws->DespawnClaw();
        game->Wait(0.7);
        return count;
    }

    float InTank(std::string_view name) {
        // Gives the tank time to fill before its items are counted.
        game->Wait(1.5);
        return static_cast<float>(std::ranges::count(Sight::Tank(), name, &MoxItem::Name));
    }
};

std::map<std::string, PerksTest::Probe> PerksTest::Probes() {
    // Takes the function that finds the fighter, not the fighter, because the lookup must happen
    // in the battle being read. Rates are fractions, so 0.05 is read as 5 to match the text.
    const auto percent = [](Character& (*fighter)(), StatType stat) {
        return Probe{[=] { return fighter().Stats[stat] * 100; }};
    };
    // Zero attacks reads what the start of the battle alone has given.
    const auto afterAttacks = [](int attacks, Character& (*fighter)(), const std::string& effect) {
        return Probe{[=] {
            for (int i = 0; i < attacks; ++i) Hit(Hero(), Foe(), 5);
            return Stacks(fighter(), effect);
        }};
    };
    // The foe deals 20 stacks to the hero. If a perk leaves 15 of them, the negated reading goes
    // from -20 to -15, a gain of 5.
    const auto poison = [] { CombatHelper::AddEffect(Foe(), Hero(), Data<Effect>("effects/poison"), 20); };
    // Health out of 1000 divided by 10 is a percentage: 400 reads as 40, and a heal to 500 as 50.
    const auto healthPercent = [] { return Hero().Health->Value() / 10; };

    // Keyed by the perk's Name. Several probes use the comma operator: the steps run from left to
    // right and the last value is the reading.
    return {
        {"toxic_cloud", afterAttacks(0, Foe, "poison")},
        {"venom_tip", afterAttacks(1, Foe, "poison")},
        {"flaming_blade", afterAttacks(1, Foe, "burn")},
        {"first_strike", afterAttacks(3, Hero, "focus")},
        {"bramble_coat", afterAttacks(0, Hero, "thorns")},
        {"battle_fury", {[] {
             // One hit lands before the foe has its block and one against 99 block, which 5 damage
             // can't break, so the reading covers both cases.
             Hit(Hero(), Foe(), 5);
             Foe().Health->SetBlock(99);
             Hit(Hero(), Foe(), 5);
             return Stacks(Hero(), "strength");
         }}},
        {"gas_mask", {[=] { return poison(), -Stacks(Hero(), "poison"); }}},
        {"vaccine", {[=, this] { return poison(), PassTurn(), -Stacks(Hero(), "poison"); }}},

        {"big_heart", {[] { return Hero().Health->MaxValue(); }}},
        {"head_start", {[this] {
             // Adds the block of two turns, so a perk that gave its block again on the second turn
             // would overshoot the number in its text.
             const float first = Hero().Health->Block();
             PassTurn();
             AwaitTurn();
             return first + Hero().Health->Block();
         }}},
        {"brick_wall", {[] { return CombatHelper::CalculBlock(Hero(), 100); }, true}},
        {"mirror_plate",
         {[] { return Hero().Health->SetBlock(100), Hit(Foe(), Hero(), 100), -Foe().Health->Value(); }}},
        {"dumbbell", {[] { return CombatHelper::CalculDamage(Hero(), 5, DamageType::Physical, {}); }}},
        {"bullseye", percent(Hero, StatType::CritRate)},
        {"skull_cracker", percent(Hero, StatType::CritDamageMultiplier)},
        {"war_drum", percent(Hero, StatType::ComboRate)},
        {"vampire_bat", {[] {
             // The hit is for 100, so health won back equals the percentage in the text: 5% gives
             // 5.
             const float before = Hero().Health->Value();
             Hit(Hero(), Foe(), 100);
             return Hero().Health->Value() - before;
         }}},

        {"banana_peel", percent(Foe, StatType::MissRate)},
        {"intimidate", {[] { return -Foe().Health->Value(); }, true}},
        {"rust_curse", {[] { return -Foe().Stats[StatType::DamageMultiplier]; }, true}},

        {"extra_claw", {[this] {
             // The gain is the total over four turns, so one more claw in a single turn of the
             // four reads as 1.
             int claws = 0;
             for (int turn = 0; turn < 4; ++turn) {
                 claws += PassTurn();
                 AwaitTurn();
             }
             return static_cast<float>(claws);
         }}},
        {"duplicator", {[this] {
             // The tank needs an item first, as at(0) throws on an empty one. The same four
             // additions are made in both readings, so the gain is what the perk adds to the
             // pipeline.
             game->Wait(1.5);
             for (int i = 0; i < 4; ++i) Items().AddItemToPipeline(*Sight::Tank().at(0), [](Ref<IPipeUser>) {});
             return static_cast<float>(Items().ItemsInPipeline().size());
         }}},
        {"pebble_pouch", {[this] { return InTank("pebble"); }}},
        {"bee_keeper", {[this] { return InTank("bee"); }}},
        {"lint_trap", {[this] { return InTank("fluff"); }}},
        {"angry_fluff", {[this] {
             Items().PlayItem(Hero(), Items().Spawn(Hero(), Data<MoxItem>("items/fluff")));
             game->Wait(1);
             return -Foe().Health->Value();
         }}},

        {"gold_magnet", {[] { return Gold().Consume(Gold().Amount()), Gold().Add(100), float(Gold().Amount()); }}},
        {"haggler", {[] { return -float(CurrencyPrice(Gold(), 100).Price()); }}},
        {"interest", {[] {
             // Brings the gold to exactly 100 from any amount, as the difference may be negative.
             // The percentage paid is then the number of coins gained.
             Gold().Add(100 - Gold().Amount());
             Singleton::Get<WaveManager>()->onWaveEnded.Raise();
             return float(Gold().Amount());
         }}},
        {"campfire", {[=] { return Singleton::Get<FightManager>()->BattleEnded(), healthPercent(); }}},
        {"first_aid", {healthPercent}},
    };
}

TEST_F(PerksTest, EveryLevelOfEveryPerkDoesWhatItsTextSays) {
    Boot();
    AwaitTurn();
    // The walk leaves time to prepare the foe.
    Data<LevelData>("levels/00")->Rooms.at(0).NoRunSequence = false;
    const std::map<std::string, Probe> probes = Probes();
    for (const Ref<PerkSO>& perk : Singleton::Get<PerkSystem>()->AllPerks()) {
        // A new perk without a probe fails here by name, before the lookup below could throw.
        ASSERT_TRUE(probes.contains(perk->Name)) << perk->Name << " needs a probe";
        const Probe& probe = probes.at(perk->Name);
        BeginBattle(nullptr, 0);
        // One baseline serves all levels of the perk, because BeginBattle prepares them in the
        // same way.
        const float without = probe.read();
        for (int level = 1; level <= perk->MaxLevel(); ++level) {
            BeginBattle(perk, level);
            // A share is scaled to percent of the baseline. For intimidate, -1000 going to -900 is
            // a rise of 100, and 100 * 100 / 1000 gives 10. The absolute value keeps the sign
            // right for negated readings.
            const float gain = (probe.read() - without) * (probe.isShare ? 100 / std::abs(without) : 1);
            // The tolerance absorbs small rounding but not a result that is off by a whole number.
            EXPECT_NEAR(gain, Promise(*perk, level), 0.11) << perk->Name << " at level " << level;
        }
    }
}

/// A later launch, whose runs begin with rooms of the test's choosing.
class BonusRoomsTest : public PlayTest {
protected:
    void SetUp() override {
        EditSaves([] {
            Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
            SkipTutorials();
        });
        Boot();
    }

    static PerkSystem& Perks() { return *Singleton::Get<PerkSystem>(); }
    static int Room() { return Singleton::Get<WaveManager>()->WaveIndex(); }

    // Inserts at the front, so with several calls the last one is played first. The forced perks
    // are stored in the shop's settings and matter to that mode.
    static void Prepend(GameMode mode, int count, std::vector<Ref<PerkSO>> forcedPerks = {}) {
        LevelData::Wave room;
        room.Mode = mode;
        room.PerkShopMode.ForcedPerks = std::move(forcedPerks);
        std::vector<LevelData::Wave>& rooms = Data<LevelData>("levels/00")->Rooms;
        rooms.insert(rooms.begin(), count, room);
    }

    static void StartRun() { Singleton::Get<GameManager>()->StartNewGameNoLoading(0); }

    void AwaitShop() {
        ASSERT_TRUE(WaitUntil([] { return IsShown("Screens/PerkShop"); }));
        game->Wait(0.6);
    }
};

TEST_F(BonusRoomsTest, TheShopOffersTheForcedPerkUntilARerollAndClosesWithTheRun) {
    const Ref<PerkSO> forced = Data<PerkSO>("perks/mirror_plate");
    // Two shops: the first is left by taking a perk, the second by ending the run.
    Prepend(GameMode::PerkShop, 2, {forced});
    Gold().Add(1000);
    StartRun();
    AwaitShop();
    const std::string name = Translate(forced->LocalizationKey);
    EXPECT_EQ(TextOf("PerkShop/Offers/First/offer/Card/Paper/Name"), name);
    Tap("PerkShop/Buttons/Reroll/Paid");
    game->Wait(0.5);
    EXPECT_NE(TextOf("PerkShop/Offers/First/offer/Card/Paper/Name"), name);
    // Less gold than was added shows that the reroll was paid for.
    EXPECT_LT(Gold().Amount(), 1000);

    Tap("PerkShop/Offers/Second/offer/Card");
    EXPECT_EQ(Perks().Perks().size(), 1u);
    EXPECT_EQ(Room(), 1);

    AwaitShop();
    Singleton::Get<GameManager>()->ReturnToHome();
    EXPECT_FALSE(IsShown("Screens/PerkShop"));
    EXPECT_THAT(Perks().Perks(), testing::IsEmpty());
}

TEST_F(BonusRoomsTest, TakingAllIsOfferedAtItsRateUpToItsLimitAndNeedsTheWholeVideo) {
    RemoteRVGetAllPerk& offer = RemoteConfigLoader::RVGetAllPerkSettings();
    // With a rate of 2 the offer is due in rooms 0, 2 and 4, and with a limit of 1 it ends once it
    // has been taken. Both are set before the run starts.
    offer.Rate = 2;
    offer.Limit = 1;
    Prepend(GameMode::PerkShop, 5);
    StartRun();
    // Checks whether the offer is on show, then takes a single perk to move on to the next shop.
    const auto pass = [&](bool isOffered) {
        AwaitShop();
        EXPECT_EQ(IsShown("TakeAll"), isOffered) << "room " << Room();
        Tap("PerkShop/Offers/First/offer/Card");
    };
    pass(true);
    pass(false);

    AwaitShop();
    const std::string before = Perks().CreateJSON();
    Tap("TakeAll");
    game->Wait(0.5);
    // Closing the video early must give nothing: the perks stay as they were, the room is still 2
    // and the offer can be tapped again.
    Tap("video/Close");
    game->Wait(0.5);
    EXPECT_EQ(Perks().CreateJSON(), before);
    EXPECT_EQ(Room(), 2);

    int added = 0;
    Perks().onPerkAdded.Add(&Perks(), [&] { ++added; });
    Tap("TakeAll");
    ASSERT_TRUE(WaitUntil([] { return Room() == 3; }));
    // One for each of the shop's offers, counted before the next shop adds its own.
    EXPECT_EQ(added, 3);
    // Room 3 is skipped by the rate. Room 4 would be due, but the limit is already used up.
    pass(false);
    pass(false);

    // A new run counts afresh, so its first shop has the offer again.
    Singleton::Get<GameManager>()->ReturnToHome();
    StartRun();
    pass(true);
}

TEST_F(BonusRoomsTest, AShopWithNothingToOfferIsPassed) {
    Prepend(GameMode::PerkShop, 1);
    StartRun();
    // Emptied after the start and before the shop has opened, so the shop finds nothing to sell
    // and the run moves on to room 1.
    Perks().SetDropables({});
    EXPECT_TRUE(WaitUntil([] { return Room() == 1; }));
    EXPECT_FALSE(IsShown("Screens/PerkShop"));
}

TEST_F(BonusRoomsTest, TheBotRobsTheGoldRoomAndShopsAndNoTreasureFollowsIt) {
    Prepend(GameMode::PerkShop, 1);
    // Goes in front of the shop, so the order is gold room 0, shop 1, and the level's own first
    // room 2.
    Prepend(GameMode::GoldHealthFarm, 1);
    StartRun();
    for (int second = 0; second < 120 && Room() < 2; ++second) Command("bot 1");
    EXPECT_GT(Gold().RecordAmount(), 0);
    EXPECT_EQ(Perks().Perks().size(), 1u);
    ASSERT_TRUE(WaitUntil(Sight::IsSteering));
    game->Wait(1.5);
    // The swords prove that the tank has been filled, so the missing coins below can't be due to
    // an empty tank.
    EXPECT_GT(std::ranges::count(Sight::Tank(), "short_sword", &MoxItem::Name), 0);
    EXPECT_EQ(std::ranges::count(Sight::Tank(), "gold_coin", &MoxItem::Name), 0);
}

TEST_F(BonusRoomsTest, PerksSurviveAKill) {
    StartRun();
    // One perk comes twice with another in between, so the save has to keep repeats as well as
    // different perks.
    for (const char* name : {"big_heart", "head_start", "big_heart"})
        Perks().Activate(Data<PerkSO>(std::string("perks/") + name));
    ASSERT_TRUE(WaitUntil(Sight::IsSteering));
    const std::tuple before{Perks().CreateJSON(), Hero().Health->MaxValue(), Hero().Health->Block()};
    Kill();

    Boot();
    game->Wait(1);
    Tap("Resume/Frame/Content/Accept");
    ASSERT_TRUE(WaitUntil(Sight::IsSteering));
    // Health and block are compared along with the saved text, which shows that the perks work
    // after the resume and that their effects were not applied twice.
    EXPECT_EQ(std::tuple(Perks().CreateJSON(), Hero().Health->MaxValue(), Hero().Health->Block()), before);
}

}  // namespace
}  // namespace Korvane
