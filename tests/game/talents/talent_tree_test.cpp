/*
 * Checks the talent track: which talent each level gives, how the level is saved and restored,
 * what the next step costs and when its badge shows. The fixture writes three talents and a remote
 * price record, and Load builds a scene with a track of five levels on top of them. Prefs and
 * remote prices are set before Load, because the tests expect the loaded track to reflect them.
 * Totals and Prices then turn the track into plain lists to compare.
 */
#include "game/talents/linear_talent_tree.h"

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "framework/widgets/notif.h"
#include "game/economy/currency_so.h"
#include "game/run/remote_config_loader.h"
#include "support/scene_test.h"

using namespace Korvane;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A track of five steps whose head is `health` then `damage`, and whose tail repeats `crit`.
class TalentTreeTest : public SceneTest {
protected:
    TalentTreeTest() {
        // The three talents raise different stats, so the totals alone show which steps have been
        // taken.
        AddTalent("health", "MaxHealth", 0.1f);
        AddTalent("damage", "DamageMultiplier", 0.01f);
        AddTalent("crit", "CritRate", 0.2f);
        SetRemotePrice(100, 15);
    }

    void AddTalent(const std::string& name, const std::string& stat, float value) {
        AddFile("t/" + name, fmt::format("TalentSO: {{Name: talent_vitality, Icon: icons/heart, DescriptionFormat: "
                                         "talent_vitality_text, Behaviour: {{PlayerTalent: {{StatType: {}, Value: {}, "
                                         "isPercentage: true}}}}}}",
                                         stat, value));
    }

    // The multiplier is a percentage added per level: 15 makes each step cost 1.15 times the one
    // before.
    static void SetRemotePrice(float base, float multiplier) {
        RemoteConfigLoader::CoinLevelMultiplier().SkilltreeBaseValue = base;
        RemoteConfigLoader::CoinLevelMultiplier().SkilltreePriceMultiplier = multiplier;
    }

    /// `more` adds objects to the scene.
    PlayerTalentTree& Load(std::string_view more = "") {
        // The flat price of 1 must not show up in any test, since the remote record replaces it.
        // The gold currency named beside it is kept.
        LoadScene(std::string(R"(
Currencies: managers/currencies
Talents:
  PlayerTalentTree:
    saveKey: test_track
    talentTree:
      MaxLevel: 5
      UpgradePrice: {currency: currencies/gold, scaling: {FlatPrice: {price: 1}}}
      Talents: {mainBuffer: [t/health, t/damage], circularBuffer: [t/crit]}
)") + std::string(more));
        return At<PlayerTalentTree>("Talents");
    }

    static std::vector<float> Totals(const PlayerTalentTree& tree) {
        // No talent here raises BlockMultiplier, so its total has to stay 0 and shows that steps
        // do not spill into other stats.
        const Stats& stats = tree.GetData()->Stats;
        return {stats[StatType::MaxHealth], stats[StatType::DamageMultiplier], stats[StatType::CritRate],
                stats[StatType::BlockMultiplier]};
    }

    static std::vector<double> Prices(const PlayerTalentTree& tree) {
        std::vector<double> prices;
        for (int level = 0; level < tree.MaxLevel(); ++level) prices.push_back(tree.Tree().GetPrice(level).Price());
        return prices;
    }
};

TEST_F(TalentTreeTest, StepsRunThroughTheHeadThenRepeatTheTail) {
    PlayerTalentTree& tree = Load();
    std::vector<int> unlocked;
    tree.onLevelUnlock().Add(&tree, [&](int level) { unlocked.push_back(level); });
    // Level 1 adds health, level 2 adds damage, and levels 3 to 5 add 0.2 of crit each. The floats
    // are compared exactly, so the three additions have to land on 0.6f.
    const std::vector<std::vector<float>> totals = {
        {0.1f, 0, 0, 0}, {0.1f, 0.01f, 0, 0}, {0.1f, 0.01f, 0.2f, 0}, {0.1f, 0.01f, 0.4f, 0}, {0.1f, 0.01f, 0.6f, 0}};
    for (const std::vector<float>& expected : totals) {
        tree.Upgrade();
        EXPECT_THAT(Totals(tree), ElementsAreArray(expected));
    }
    // Listeners receive the level just reached, counted from 1.
    EXPECT_THAT(unlocked, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Prefs::GetInt("test_track"), 5);

    // The saved level rebuilds the same totals.
    EXPECT_THAT(Totals(Load()), ElementsAreArray(totals.back()));
}

TEST_F(TalentTreeTest, TheTopStepPaysNothingAndChangesNothing) {
    Prefs::SetInt("test_track", 5);
    PlayerTalentTree& tree = Load();
    const std::vector<float> before = Totals(tree);
    int unlocks = 0;
    // Counts calls, because an upgrade at the top must not even notify.
    tree.onLevelUnlock().Add(&tree, [&](int) { ++unlocks; });
    tree.Upgrade();
    EXPECT_EQ(tree.Level(), 5);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Totals(tree), before);
    EXPECT_FALSE(tree.CanUpgrade());
}

TEST_F(TalentTreeTest, SavedLevelsAreBroughtIntoRange) {
    // Levels outside 0 to 5 go to the nearer end: -3 becomes 0 and 99 becomes 5.
    for (const auto& [saved, level] : {std::pair{-3, 0}, {99, 5}, {2, 2}}) {
        Prefs::SetInt("test_track", saved);
        EXPECT_EQ(Load().Level(), level) << saved;
    }
    // A saved value of the wrong type counts as level 0.
    Prefs::SetString("test_track", "three");
    EXPECT_EQ(Load().Level(), 0);
}

TEST_F(TalentTreeTest, ThePriceComesFromTheRemoteRecordInTheDesignersCurrency) {
    PlayerTalentTree& tree = Load();
    // Prices are rounded to whole numbers: 100 * 1.15 * 1.15 = 132.25 gives 132, and the last one,
    // about 174.9, gives 175.
    EXPECT_THAT(Prices(tree), ElementsAre(100, 115, 132, 152, 175));
    EXPECT_EQ(tree.Tree().GetPrice(0).Currency, Data<CurrencySO>("currencies/gold"));

    // A multiplier of zero or below leaves the base price on every level, so prices never fall.
    for (const float flat : {0.0f, -4.0f}) {
        SetRemotePrice(250, flat);
        EXPECT_THAT(Prices(Load()), ElementsAre(250, 250, 250, 250, 250));
    }
}

TEST_F(TalentTreeTest, ItCanBeBoughtWhileThePurseHoldsTheNextPrice) {
    PlayerTalentTree& tree = Load();
    CurrencySO& gold = *Data<CurrencySO>("currencies/gold");
    gold.Consume(gold.Amount());
    gold.Add(114);
    // Upgrade itself takes no gold: the purse still holds 114, one short of the second price of
    // 115, and a single coin makes it enough.
    tree.Upgrade();
    EXPECT_FALSE(tree.CanUpgrade());
    gold.Add(1);
    EXPECT_TRUE(tree.CanUpgrade());
}

TEST_F(TalentTreeTest, TheBadgeShowsOnceTheNextStepIsAffordableAndOnlyItsButtonHidesIt) {
    // Without growth each step costs 100, so the same amount of gold is the threshold before and
    // after the upgrade.
    SetRemotePrice(100, 0);
    PlayerTalentTree& tree = Load(R"(
Tab:
  Button: {}
  Notif: {GUID: test_talents, root: ./Badge, button: .}
  NotifyCanBuyTalent: {notif: ., currency: currencies/gold}
  children: {Badge: {}}
)");
    Frames();
    CurrencySO& gold = *Data<CurrencySO>("currencies/gold");
    // The purse is emptied first, so that the 99 and the 1 added below add up to exactly the
    // price.
    gold.Consume(gold.Amount());
    SceneObject& badge = At("Tab/Badge");
    EXPECT_FALSE(badge.IsActiveSelf());
    gold.Add(99);
    EXPECT_FALSE(badge.IsActiveSelf());
    gold.Add(1);
    EXPECT_TRUE(badge.IsActiveSelf());

    // Stands in for a press of the tab's button.
    At<Notif>("Tab").Hide();
    gold.Consume(gold.Amount());
    tree.Upgrade();
    EXPECT_FALSE(badge.IsActiveSelf());
    // Hiding the badge is not for good: it returns once the purse can pay for the next step.
    gold.Add(100);
    EXPECT_TRUE(badge.IsActiveSelf());
}

}  // namespace
