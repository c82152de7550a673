/*
 * Plays through the heroes page and into battles, checking prices, purses, levels and the hero in
 * use by what the screen, the saves and the game's state command report. BootAtHome must come
 * first, since Purse, OpenHeroes and StartFight work on the running game. Tests then fill the
 * purses with SetPurse, tap rows found through Entry and buttons under Panel, and read the results
 * back. The parameterized suite at the end sends each listed hero through a whole battle played by
 * the bot.
 */
#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "play/play_test.h"

namespace Korvane {
namespace {

using Engine::Json;
namespace Prefs = Engine::Prefs;

// A string_view cannot be joined to a literal with +, hence the std::string around it in the
// tests.
constexpr std::string_view Panel = "Pages/Heroes/Panel";

// Rows count from 0: the knight is 0, the witch 1 and the guardian 2.
std::string Entry(int index) { return fmt::format("Pages/Heroes/List/Entries/entry[{}]/Root", index); }

// Hands out the running game's own currency object, so a change made through it shows at once in
// badges and prices.
CurrencySO& Purse(const std::string& name) { return *PerGame<Catalog>().Get<CurrencySO>("currencies/" + name); }

// Empties the purse before adding, so the result is `amount` itself: with 500 held, a call with
// 800 leaves 800 and not 1300.
void SetPurse(const std::string& name, double amount) {
    CurrencySO& purse = Purse(name);
    purse.Consume(purse.Amount());
    purse.Add(amount);
}

class HeroesTest : public PlayTest {
protected:
    /// Starts at home, with nothing in the purses and the first run's tutorials done.
    void BootAtHome(const std::function<void()>& saves = [] {}) {
        // `saves` runs last, so what a test writes wins over the defaults set here.
        EditSaves([&] {
            Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false);
            SkipTutorials();
            OpenFeatures({"heroes"});
            saves();
        });
        Boot();
        ASSERT_TRUE(WaitUntil([&] { return Command("state")["state"] == "Home"; }));
        // Emptied only once home is reached, so nothing held or granted up to then can blur the
        // exact sums in the tests.
        for (const char* name : {"gold", "gems", "fragments"}) SetPurse(name, 0);
    }

    void OpenHeroes() {
        Tap("Tabs/Heroes");
        game->Wait(1);
    }

    /// The amount of a buy button's price, in the order of its prices.
    static std::string Price(std::string_view button, int index = 0) {
        // Only active prices other than "Free" are counted, so `index` refers to what the player
        // sees. For an upgrade 0 is the gold and 1 the fragments; `at` throws if the button shows
        // fewer prices.
        std::vector<std::string> amounts;
        for (const Engine::SceneObject* price :
             Playtest::Find(fmt::format("{}/Buttons/{}/Prices", Panel, button)).ActiveChildren()) {
            if (price->Name() != "Free") amounts.push_back(TextOf(Playtest::PathOf(*price) + "/Amount"));
        }
        return amounts.at(index);
    }

    // Asks the game anew on each call, so the answer is never older than the check that uses it.
    Json Hero() { return Command("state")["hero"]; }

    /// Plays from home until the claw waits for the player in the first battle.
    void StartFight() {
        Tap("Pages/Battle/Play");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(WaitUntil([&] { return Command("state")["steering"] == true; }, 60));
    }
};

// Follows one hero through purchase, two upgrades, use, a kill and a battle, so each sum builds on
// the one before.
TEST_F(HeroesTest, AHeroBoughtUpgradedAndPutInUseSurvivesAKillAndFights) {
    BootAtHome();
    EXPECT_FALSE(IsShown("Tabs/Heroes/Alerts/Badge"));
    SetPurse("gems", 500);
    SetPurse("fragments", 25);
    EXPECT_TRUE(IsShown("Tabs/Heroes/Alerts/Badge"));
    OpenHeroes();
    EXPECT_EQ(TextOf("Pages/Heroes/Count"), "Heroes 1/5");

    Tap(Entry(1) + "/Frame");
    EXPECT_EQ(TextOf(std::string(Panel) + "/Name"), "WITCH");
    // 300 gems, less the 25 of 60 fragments that are owned.
    EXPECT_EQ(Price("Buy"), "175");
    EXPECT_EQ(TextOf(Entry(1) + "/Fragments/Bar/Label"), "25/60");
    Tap(std::string(Panel) + "/Buttons/Buy");
    // The 25 fragments stand in for 125 of the 300 gems, 5 gems each. The remaining 175 come off
    // the 500, which leaves 325.
    EXPECT_EQ(Purse("gems").Amount(), 325);
    EXPECT_EQ(Purse("fragments").Amount(), 0);
    EXPECT_THAT(saves.Read("analytics.jsonl"),
                testing::HasSubstr(R"("item":"HeroFragments","item_type":"consumable","units":25,"direction":"out")"));
    ASSERT_TRUE(IsShown("HeroUnlocked"));
    Tap("HeroUnlocked/Continue");
    game->Wait(1);
    EXPECT_EQ(TextOf("Pages/Heroes/Count"), "Heroes 2/5");
    EXPECT_EQ(TextOf(Entry(1) + "/Level"), "Level 1");
    // The health now, then the health after the next upgrade.
    EXPECT_EQ(TextOf(std::string(Panel) + "/Stats/Health/Value"), "50 > 58");

    // Two quick taps buy two levels, each at its own price.
    SetPurse("gold", 800);
    // Both purses hold exactly two upgrades: 250 and 550 gold make 800, and 18 fragments less the
    // second price of 12 leave 6 for the first. A wrong price or a double charge would leave a
    // remainder or block the second tap.
    SetPurse("fragments", 18);
    EXPECT_EQ(Price("Upgrade"), "250");
    Tap(std::string(Panel) + "/Buttons/Upgrade");
    EXPECT_EQ(Price("Upgrade"), "550");
    EXPECT_EQ(Price("Upgrade", 1), "12");
    Tap(std::string(Panel) + "/Buttons/Upgrade");
    EXPECT_EQ(Purse("gold").Amount(), 0);
    EXPECT_EQ(Purse("fragments").Amount(), 0);
    EXPECT_EQ(TextOf(Entry(1) + "/Level"), "Level 3");
    EXPECT_EQ(TextOf(std::string(Panel) + "/Level"), "Level 3");

    Tap(std::string(Panel) + "/Buttons/Use");
    EXPECT_TRUE(IsShown(Entry(1) + "/InUse"));
    EXPECT_FALSE(IsShown(Entry(0) + "/InUse"));
    Tap("Tabs/Battle");
    EXPECT_EQ(Playtest::Find("LevelCard/Island/woods_piece/Hero").Get<Engine::Image>()->Sprite().Name(),
              "fighters/witch");
    Command("pause");
    Kill();

    Boot();
    ASSERT_TRUE(WaitUntil([&] { return Command("state")["state"] == "Home"; }));
    // A hero's key holds its level, so the two upgrades survived the kill.
    EXPECT_EQ(Prefs::GetInt("HERO_witch"), 3);
    StartFight();
    // Level 3 has steps 0 to 2: 50 health and 8 more, and a fourth vial in the bag.
    EXPECT_EQ(Hero()["max"], 58);
    EXPECT_EQ(Hero()["name"], "witch");
    int vials = 0;
    const Json state = Command("state");
    // The comparison counts as 1 when true, so this adds up the vials in the tank.
    for (const Json& item : state["tank"].Elements()) vials += *item["name"].AsString() == "poison_vial";
    EXPECT_EQ(vials, 4);
}

TEST_F(HeroesTest, FragmentsAloneBuyAHeroAndTheLastUpgradeHidesItsButton) {
    // Level 7 is one below the knight's last, so a single upgrade reaches the end.
    BootAtHome([] { Prefs::SetInt("HERO_knight", 7); });
    OpenHeroes();
    SetPurse("fragments", 100);
    SetPurse("gems", 1000);

    Tap(Entry(3) + "/Frame");
    EXPECT_EQ(Price("Buy"), "100");
    Tap(std::string(Panel) + "/Buttons/Buy");
    // The full 100 fragments cover the price, so no gems are taken.
    EXPECT_EQ(Purse("fragments").Amount(), 0);
    EXPECT_EQ(Purse("gems").Amount(), 1000);
    Tap("HeroUnlocked/Continue");

    // The knight's last level: a tap pays once, and a second tap finds no button.
    Tap(Entry(0) + "/Frame");
    // Far more than one upgrade costs, so that only the missing button can stop a second payment.
    SetPurse("gold", 100000);
    SetPurse("fragments", 1000);
    Tap(std::string(Panel) + "/Buttons/Upgrade");
    EXPECT_FALSE(IsShown(std::string(Panel) + "/Buttons/Upgrade"));
    const double gold = Purse("gold").Amount();
    // The button is gone, so the tap aims at the container that held it.
    game->Tap(Playtest::PathOf(Playtest::Find(std::string(Panel) + "/Buttons")));
    EXPECT_EQ(Purse("gold").Amount(), gold);
    EXPECT_EQ(Prefs::GetInt("HERO_knight"), 8);
    game->Wait(1);
    // With no upgrade left there is no second number after the health.
    EXPECT_EQ(TextOf(std::string(Panel) + "/Stats/Health/Value"), "105");
    EXPECT_FALSE(IsShown(Entry(0) + "/Fragments"));
}

TEST_F(HeroesTest, AHeroFromARewardShowsItsLevelAndIsSelected) {
    BootAtHome();
    OpenHeroes();
    const Ref<HeroSystem> roster = Singleton::Get<HeroSystem>();
    // Unlocks the hero directly at level 3, as a reward would, with no price paid and no row
    // tapped. The name in the panel therefore shows that the unlock itself selects the hero.
    roster->UnlockHero(PerGame<Catalog>().Get<HeroSO>("heroes/guardian"), 3);
    game->Frame();
    Tap("HeroUnlocked/Continue");
    EXPECT_EQ(TextOf(Entry(2) + "/Level"), "Level 3");
    EXPECT_FALSE(IsShown(Entry(2) + "/Locked"));
    EXPECT_EQ(TextOf(std::string(Panel) + "/Name"), "GUARDIAN");
    EXPECT_EQ(TextOf(std::string(Panel) + "/Level"), "Level 3");
}

/// The hint is drawn after every text of the card that it goes with, so over the card's dimmer, and clear of the name.
void ExpectHintOver(std::string_view card) {
    const std::vector<Engine::Interface::VisibleLabel> labels = Engine::Interface::VisibleLabels();
    const auto path = [](const Engine::Interface::VisibleLabel& label) { return Playtest::PathOf(*label.object); };
    const auto hint =
        std::ranges::find_if(labels, [&](const auto& label) { return path(label).ends_with("/HeroUnlockHint"); });
    // Ends the helper here if the hint is missing, because the loop below reads through the
    // iterator.
    ASSERT_NE(hint, labels.end());
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        if (path(*label).find(card) != std::string::npos) {
            // The labels are in drawing order, so a smaller iterator means drawn earlier and thus
            // under the hint.
            EXPECT_TRUE(label < hint) << path(*label) << " covers the hint";
        }
        if (path(*label).ends_with("/Panel/Name")) {
            EXPECT_TRUE(label->rect.Intersection(hint->rect).IsEmpty()) << "the hint covers the hero's name";
        }
    }
}

TEST_F(HeroesTest, ALockedRowSaysWhichLevelBringsIt) {
    BootAtHome([] { Prefs::SetInt("HERO_knight", 3); });
    OpenHeroes();
    // Steps 0 to 2 are in the bag already; step 3 brings a tonic and a perk, at level 4.
    const struct {
        const char* row;
        const char* card;
        const char* close;
    } rows[] = {{"Items/item_row_locked[0]", "ItemInfo", "ItemInfo/Close"},
                {"Perks/perk_row_locked[0]", "PerkInfo", "PerkInfo/Frame/Close"}};
    for (const auto& [row, card, close] : rows) {
        const std::string path = fmt::format("{}/{}", Panel, row);
        // Levels count from 1 and steps from 0, so step 3 belongs to level 4.
        EXPECT_EQ(TextOf(path + "/Unlock/Level"), "4");
        Tap(path);
        EXPECT_TRUE(IsShown(card));
        EXPECT_EQ(TextOf("HeroUnlockHint"), "Unlocks at level 4");
        // The slashes make the search match a whole part of the path, not a name that merely
        // contains the card's.
        ExpectHintOver(fmt::format("/{}/", card));
        Tap(close);
        game->Wait(1);
        EXPECT_FALSE(IsShown("HeroUnlockHint"));
    }
}

TEST_F(HeroesTest, PopInsAndPunchesEndAtTheirOwnScale) {
    BootAtHome();
    OpenHeroes();
    // A tab a frame, and a hero between.
    for (int i = 0; i < 6; ++i) {
        // Nothing waits between the taps, so each one can interrupt an animation that is still
        // running. The rows tapped are 0, 1, 2, 3, 4 and 0 again; after the pause every scale must
        // be back at 1.
        Tap("Tabs/Battle");
        Tap("Tabs/Heroes");
        Tap(Entry(i % 5) + "/Frame");
    }
    game->Wait(1);
    for (Engine::SceneObject* object : Playtest::FindAll("Entries/entry/Root")) {
        EXPECT_EQ(object->LocalScale(), Engine::Vec2(1, 1));
        EXPECT_EQ(object->Find("Frame")->LocalScale(), Engine::Vec2(1, 1));
    }
    for (const Engine::SceneObject* object : Playtest::FindAll("Panel/Items/item_row")) {
        EXPECT_EQ(object->LocalScale(), Engine::Vec2(1, 1));
    }
}

// One hero's case: its name in the save key, its row index, and the number of claws expected at
// the start of a battle.
struct Played {
    const char* name;
    int index;
    int claws;
};

class EveryHero : public HeroesTest, public testing::WithParamInterface<Played> {};

TEST_P(EveryHero, WinsTheSecondLevelAtLevelOne) {
    const auto [name, index, claws] = GetParam();
    BootAtHome([&] {
        // Level 1 makes the hero owned, and the index under HeroSystem::SAVE puts it in use. Game
        // levels count from 0, so 1 is the second.
        Prefs::SetInt(fmt::format("HERO_{}", name), 1);
        Prefs::SetInt(HeroSystem::SAVE, index);
        Prefs::SetInt("LEVEL_UNLOCKED", 1);
        Prefs::SetInt("CURRENT_LEVEL", 1);
    });
    StartFight();
    EXPECT_EQ(Hero()["name"], name);
    EXPECT_EQ(Command("state")["level"], 1);
    EXPECT_EQ(Command("state")["claws"], claws);
    // "run_ended" tells only that the battle is over, so the win is checked separately.
    ASSERT_EQ(Command("bot 1800")["stopped"], "run_ended");
    EXPECT_EQ(Command("state")["state"], "Win");
}

// The last argument names each case after its hero. Such names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero,
                         testing::Values(Played{"knight", 0, 2}, Played{"witch", 1, 2}, Played{"guardian", 2, 2},
                                         Played{"rogue", 3, 3}, Played{"tinker", 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korvane
