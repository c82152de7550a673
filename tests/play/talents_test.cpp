/*
 * Drives the talents page with taps and checks the same purchase from several sides: the rows and
 * rail on screen, the level in PlayerTalentTree, the gold, the saved prefs and the analytics file.
 * The helpers prepare the saves, boot and open the page, then read what it shows. Saves have to be
 * edited before Boot, and the page has to be open before a row is tapped. The first test follows
 * three purchases through a kill into the stats of the next hero, and the second begins at the top
 * of the tree.
 */
#include <cmath>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/economy/currency_so.h"
#include "game/run/player.h"
#include "game/talents/linear_talent_tree.h"
#include "game/talents/views/linear_talent_tree_view.h"
#include "play/play_test.h"

namespace {

using namespace Korvane;

/// The talents page of home, as a player finds it between runs.
class TalentsTest : public PlayTest {
protected:
    // A level of 0 writes no level at all, so the tree starts as it does for a player who never
    // bought a talent.
    void BootHome(int level = 0) {
        EditSaves([level] {
            Prefs::SetBool("IS_MOXA_FIRST_LAUNCH", false);
            if (level) Prefs::SetInt(SaveKey, level);
            OpenFeatures({"talents"});
        });
        Boot();
        game->Wait(1);
    }

    void ShowPage() {
        Tap("Tabs/Talents");
        game->Wait(0.5);
    }

    // Steps count from 0 and the level counts those bought, so the row at index Level() is the
    // next for sale: at level 3 that is row 3, the fourth. A failed assertion leaves only this
    // helper, not the test that called it.
    void BuyNext() {
        const Ref<TalentView> row = View().GetStepByIndex(Tree().Level());
        ASSERT_TRUE(row);
        Tap(Playtest::PathOf(row->Button()->Owner()));
        game->Wait(0.3);
    }

    /// What the row of a step shows at its right: "buy", "bought", "last" or nothing.
    static std::string LookOf(int step) {
        const Ref<TalentView> row = View().GetStepByIndex(step);
        if (!row) return "no row";
        // The names of all active parts are joined, so a row that showed two at once would read
        // "buybought" and match no expected look.
        std::string look;
        for (const auto& [name, part] :
             {std::pair{"buy", "Root/Buy"}, {"bought", "Root/Bought"}, {"last", "Root/LastBought"}})
            if (row->Owner().Find(part)->IsActive()) look += name;
        return look;
    }

    static std::vector<std::string> Looks(int count) {
        std::vector<std::string> looks;
        for (int step = 0; step < count; ++step) looks.push_back(LookOf(step));
        return looks;
    }

    // These look their object up on each call, so nothing is held over from the game before a
    // Kill.
    static PlayerTalentTree& Tree() { return *Singleton::Get<PlayerTalentTree>(); }
    static LinearTalentTreeView& View() { return *Playtest::Find("TalentTrack").Get<LinearTalentTreeView>(); }
    static float Fill() { return Playtest::Find("TalentTrack/List/Content/Rail/Fill").Get<Image>()->FillAmount(); }
    static CurrencySO& Gold() { return *PerGame<Catalog>().Get<CurrencySO>("currencies/gold"); }

    static constexpr std::string_view SaveKey = "6b1f0d3e-5a4c-4e8e-9c2f-2d7a1b9e4c11";
};

TEST_F(TalentsTest, TalentsBoughtOnThePageSurviveAKillAndStrengthenTheNextHero) {
    BootHome();
    EXPECT_FALSE(IsShown("Tabs/Talents/Alerts/Badge"));
    // Adds only the difference, which makes the balance 1000 whatever the player began with.
    Gold().Add(1000 - Gold().Amount());
    EXPECT_TRUE(IsShown("Tabs/Talents/Alerts/Badge"));
    ShowPage();
    // Opening the page is enough to clear the badge, though the gold is still unspent.
    EXPECT_FALSE(IsShown("Tabs/Talents/Alerts/Badge"));
    EXPECT_THAT(Looks(3), testing::ElementsAre("buy", "", ""));
    EXPECT_EQ(Fill(), 0);

    // Vitality, Might and Guard, at the remote price: 100, then 10% more each.
    for (int i = 0; i < 3; ++i) BuyNext();
    EXPECT_EQ(Tree().Level(), 3);
    EXPECT_EQ(Gold().Amount(), 1000 - 100 - 110 - 121);
    EXPECT_THAT(Looks(5), testing::ElementsAre("bought", "bought", "last", "buy", ""));
    // Read before the kill, so the level must already be in the prefs by then and not wait for an
    // orderly quit.
    EXPECT_EQ(Prefs::GetInt(SaveKey), 3);
    const std::string analytics = saves.Read("analytics.jsonl");
    for (int level = 1; level <= 3; ++level)
        EXPECT_THAT(analytics, testing::HasSubstr(fmt::format("\"talent_level\":{}", level)));
    Kill();

    Boot();
    game->Wait(1);
    ShowPage();
    EXPECT_EQ(Tree().Level(), 3);
    EXPECT_THAT(Looks(5), testing::ElementsAre("bought", "bought", "last", "buy", ""));
    // The rail ends half a step short of the level, in the middle of the third row: 3 - 0.5 = 2.5
    // steps.
    EXPECT_FLOAT_EQ(Fill(), 2.5f / static_cast<float>(Tree().MaxLevel()));

    Tap("Tabs/Battle");
    game->Wait(0.5);
    Tap("Battle/Play");
    ASSERT_TRUE(WaitUntil([] { return Playtest::Sight::Hero() != nullptr; }));
    const Stats& base = Singleton::Get<Player>()->Stats;
    const Character& hero = *Playtest::Sight::Hero();
    // Health grows by a factor, while the two multipliers below gain a flat 0.02. The critical
    // rate stays at its base, as none of the three talents touches it.
    EXPECT_FLOAT_EQ(hero.Stats[StatType::MaxHealth], base[StatType::MaxHealth] * 1.02f);
    EXPECT_EQ(hero.Health->MaxValue(), std::ceil(hero.Stats[StatType::MaxHealth]));
    EXPECT_FLOAT_EQ(hero.Stats[StatType::DamageMultiplier], base[StatType::DamageMultiplier] + 0.02f);
    EXPECT_FLOAT_EQ(hero.Stats[StatType::BlockMultiplier], base[StatType::BlockMultiplier] + 0.02f);
    EXPECT_FLOAT_EQ(hero.Stats[StatType::CritRate], base[StatType::CritRate]);
}

TEST_F(TalentsTest, AtTheTopNothingIsForSaleAndTheRailIsFull) {
    // A saved level beyond the end of the tree is expected to be held to MaxLevel.
    BootHome(10'000);
    // With this much gold, the price cannot be why CanUpgrade is false.
    Gold().Add(1e9);
    ShowPage();
    const int top = Tree().MaxLevel();
    EXPECT_EQ(Tree().Level(), top);
    EXPECT_FALSE(Tree().CanUpgrade());
    EXPECT_EQ(LookOf(top - 1), "last");
    EXPECT_EQ(LookOf(top - 2), "bought");
    EXPECT_EQ(Fill(), 1);
    // The rows run from 0 to top - 1, so there is none for a step after the last.
    EXPECT_EQ(View().GetStepByIndex(top), nullptr);
}

}  // namespace
