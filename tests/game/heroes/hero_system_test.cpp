/*
 * Checks how heroes are upgraded, unlocked, priced and saved, and how badges and stat texts show
 * it. The fixture writes two hero files, and Load builds a scene around them with empty purses, so
 * a test adds just the currency it needs. Levels and the current hero go through Prefs, so a
 * second Load in a test reads back what the first one left. The badge and stat view tests load
 * scenes of their own, and the test of broken heroes fetches their files and reads the catalog's
 * errors.
 */
#include "game/heroes/hero_system.h"

#include <fmt/core.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/label.h"
#include "game/economy/currency_so.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/views/hero_stat_view.h"
#include "support/scene_test.h"

using namespace Korvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Two heroes whose three steps each add 10 to 100 health: `owned` from the start, and `sold` for 1000 gems. An upgrade
/// costs gold and fragments.
class HeroSystemTest : public SceneTest {
protected:
    HeroSystemTest() {
        AddHero("owned", true);
        AddHero("sold", false);
    }

    // Doubled braces reach the YAML as single ones, and the two empty pairs take the name and the
    // flag. Steps one and three give an item and step two a perk, so the starter lists tell which
    // steps were applied.
    void AddHero(const std::string& name, bool isOwned) {
        AddFile("t/" + name, fmt::format(R"(
extends: heroes/knight
HeroSO:
  Name: {}
  UnlockedByDefault: {}
  Buyable: true
  Stats: {{MaxHealth: 100}}
  Price: {{Currency: currencies/gems, value: 1000}}
  FragmentPrice: {{Currency: currencies/fragments, value: 100}}
  UpgradesPrices:
    - {{currency: currencies/gold, scaling: {{LinearPrice: {{basePrice: 50, increasePrice: 20}}}}}}
    - {{currency: currencies/fragments, scaling: {{LinearPrice: {{basePrice: 5, increasePrice: 5}}}}}}
  Upgrades:
    - {{StatUpgrades: [{{StatType: MaxHealth, Value: 10}}], ItemUpgrades: [items/short_sword]}}
    - {{StatUpgrades: [{{StatType: MaxHealth, Value: 10}}], PerkUpgrades: [perks/big_heart]}}
    - {{StatUpgrades: [{{StatType: MaxHealth, Value: 10}}], ItemUpgrades: [items/short_sword]}}
)",
                                         name, isOwned));
    }

    // The order of the roster matters: it sets the hero indices and how far the badge looks. A
    // test that loads twice goes on with the reference from the newer call.
    HeroSystem& Load(std::string_view roster = "t/owned, t/sold") {
        LoadScene(
            fmt::format("Currencies: managers/currencies\n"
                        "Heroes: {{extends: managers/heroes, HeroSystem: {{Heroes: [{}]}}}}",
                        roster));
        // Consuming the whole amount leaves each purse at 0, whatever it held before, so what a
        // test adds is all there is.
        for (const char* name : {"gold", "gems", "fragments"}) Purse(name).Consume(Purse(name).Amount());
        return At<HeroSystem>("Heroes");
    }

    Ref<HeroSO> Owned() { return Data<HeroSO>("t/owned"); }
    Ref<HeroSO> Sold() { return Data<HeroSO>("t/sold"); }
    CurrencySO& Purse(const std::string& name) { return *Data<CurrencySO>("currencies/" + name); }
    static float Health(Ref<HeroSO> hero) { return hero->Stats[StatType::MaxHealth]; }
};

TEST_F(HeroSystemTest, UpgradesStopAtTheTopAndAreRebuiltFromTheSavedLevel) {
    HeroSystem& heroes = Load();
    // Level 1 already includes the first step: 100 + 10.
    EXPECT_EQ(Health(Owned()), 110);
    EXPECT_FALSE(heroes.CanUpgradeHero(*Owned()));
    Purse("gold").Add(50);
    // An upgrade needs both of its prices covered; the gold alone is not enough.
    EXPECT_FALSE(heroes.CanUpgradeHero(*Owned()));
    Purse("fragments").Add(5);
    EXPECT_TRUE(heroes.CanUpgradeHero(*Owned()));
    // The argument is a level. Level 2 costs 50 + 20 = 70 gold and 5 + 5 = 10 fragments, while
    // level 0 gets the base price of 50 and not 30.
    EXPECT_EQ(Owned()->GetUpgradePriceAt(0).at(0).Price(), 50);
    EXPECT_EQ(Owned()->GetUpgradePriceAt(2).at(0).Price(), 70);
    EXPECT_EQ(Owned()->GetUpgradePriceAt(2).at(1).Price(), 10);

    int upgrades = 0;
    heroes.onHeroUpgrade.Add(&heroes, [&] { ++upgrades; });
    // From level 1 of 3, two calls raise the level and the event, and the third does neither. The
    // purse has 50 gold, less than the 50 + 70 of both steps, so it is CanUpgradeHero that looks
    // at the money and not UpgradeHero.
    for (int i = 0; i < 3; ++i) heroes.UpgradeHero(Owned());
    Purse("gold").Add(1000);
    EXPECT_FALSE(heroes.CanUpgradeHero(*Owned()));
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(Prefs::GetInt("HERO_owned"), 3);

    // The new load starts from the saved level 3 and applies each step once: 100 + 3 × 10 = 130.
    // Adding the steps to the already upgraded 130 would give 160. The two items come from steps
    // one and three, the perk from step two.
    const HeroData& data = Load().CurrentHeroData();
    EXPECT_EQ((*data.Stats)[StatType::MaxHealth], 130);
    EXPECT_EQ(data.StarterItems.size(), 2u);
    EXPECT_EQ(data.StarterPerks.size(), 1u);
}

TEST_F(HeroSystemTest, UnlockingNeverReachesTheTopNorLowersALevelNorRepeatsAStep) {
    HeroSystem& heroes = Load();
    EXPECT_FALSE(heroes.IsHeroUnlocked(*Sold()));
    // 5 is cut to 2, one below the top level of 3. Then 1 does not lower the hero, and 2 does not
    // add the second step again, so the health stays at 100 + 2 × 10.
    for (const int level : {5, 1, 2}) {
        heroes.UnlockHero(Sold(), level);
        EXPECT_EQ(Sold()->Level(), 2);
        EXPECT_EQ(Health(Sold()), 120);
    }
    // The chosen hero is saved, so the next load comes up with it instead of the first in the
    // roster.
    heroes.SetCurrent(Sold());
    EXPECT_EQ(Load().Current(), Sold());
}

TEST_F(HeroSystemTest, FragmentsLowerThePriceExactly) {
    Load();
    // The first number is added to the purse, not set, so the totals are 0, 40, 70 and 570. Of 100
    // fragments, 40 take 40% off 1000 and leave 600; beyond 100 the price stays at 0 and the
    // percentage at 1.
    const std::pair<double, double> steps[] = {{0, 1000}, {40, 600}, {30, 300}, {500, 0}};
    for (const auto& [more, price] : steps) {
        Purse("fragments").Add(more);
        EXPECT_EQ(Sold()->NewPrice().Price(), price);
    }
    EXPECT_EQ(Sold()->FragmentPricePercent(), 1);
    // IsBuyable is more than the file's Buyable flag, which is true for this hero.
    EXPECT_FALSE(Sold()->IsBuyable());

    // A price reduction lowers what is left to pay once, and what the fragments stand for not at all.
    Purse("fragments").Consume(Purse("fragments").Amount() - 40);
    Purse("gems").SetPriceReductionMultiplier(0.5f);
    Purse("fragments").SetPriceReductionMultiplier(0.5f);
    EXPECT_EQ(Sold()->NewPrice().Price(), 100);
    // Applying the reduction here as well would give 20.
    EXPECT_EQ(Sold()->OwnedFragmentsPrice().Price(), 40);
}

TEST_F(HeroSystemTest, TheBadgeLooksNoFurtherThanTheFirstLockedHero) {
    HeroSystem& inOrder = Load();
    Purse("gold").Add(50);
    Purse("fragments").Add(5);
    EXPECT_TRUE(inOrder.CanBuyOrUpgradeHero());

    HeroSystem& reversed = Load("t/sold, t/owned");
    Purse("gold").Add(50);
    Purse("fragments").Add(5);
    // The locked hero comes first and there are no gems for it, so the search ends there, although
    // the hero behind it could be upgraded.
    EXPECT_FALSE(reversed.CanBuyOrUpgradeHero());
    Purse("gems").Add(1000);
    // The 5 fragments take 5% off, so 950 of the 1000 gems would do.
    EXPECT_TRUE(reversed.CanBuyOrUpgradeHero());
    // An unlocked hero is not for sale, whatever its file says.
    EXPECT_FALSE(Owned()->IsBuyable());
}

TEST_F(HeroSystemTest, SavedValuesAreBroughtIntoRange) {
    // The values are written before Load, which is when they are read. Levels are held to 1 to 3
    // and the index to the roster, here 0 to 1. A saved level may be the top one, which UnlockHero
    // does not give.
    Prefs::SetInt("HERO_owned", -4);
    Prefs::SetInt("HERO_sold", 99);
    Prefs::SetInt(HeroSystem::SAVE, -1);
    EXPECT_EQ(Load().HeroIndex(), 0);
    EXPECT_EQ(Owned()->Level(), 1);
    EXPECT_EQ(Sold()->Level(), 3);
    Prefs::SetInt(HeroSystem::SAVE, 5);
    EXPECT_EQ(Load().HeroIndex(), 1);
}

TEST_F(HeroSystemTest, TheBadgesFollowTheRosterAndThePursesWhileShown) {
    LoadScene(R"(
Currencies: managers/currencies
Heroes: {extends: managers/heroes, HeroSystem: {Heroes: [t/owned, t/sold]}}
CanBuy:
  Image:
  Button:
  Notif: {GUID: can_buy, root: ./Dot, button: .}
  NotifyCanBuyHero: {notif: ., currencies: [currencies/gold, currencies/fragments]}
  children: {Dot: {}}
Unlocked: {Image: , Button: , Notif: {GUID: unlocked, root: ./Dot, button: .}, OnHeroUnlocked: {notif: .}, children: {Dot: {}}}
)");
    // This scene does not go through Load, so the purses are emptied here, before the badge is
    // first checked.
    for (const char* name : {"gold", "gems", "fragments"}) Purse(name).Consume(Purse(name).Amount());
    Frames();
    const SceneObject& canBuy = At("CanBuy/Dot");
    EXPECT_FALSE(canBuy.IsActiveSelf());
    Purse("gold").Add(50);
    Purse("fragments").Add(5);
    EXPECT_TRUE(canBuy.IsActiveSelf());

    At("CanBuy").SetActive(false);
    Purse("fragments").Consume(5);
    // A disabled badge does not listen to the purses, so its dot keeps the old state until
    // enabling it checks again. IsActiveSelf reads the dot's own flag, which can be true under an
    // inactive parent.
    EXPECT_TRUE(canBuy.IsActiveSelf());
    At("CanBuy").SetActive(true);
    EXPECT_FALSE(canBuy.IsActiveSelf());

    EXPECT_FALSE(At("Unlocked/Dot").IsActiveSelf());
    At<HeroSystem>("Heroes").UnlockHero(Sold(), 1);
    EXPECT_TRUE(At("Unlocked/Dot").IsActiveSelf());
}

TEST_F(HeroSystemTest, AHeroNeedsTwoStepsAndItsFragmentsSecond) {
    constexpr std::string_view Curve = "{currency: currencies/gold, scaling: {LinearPrice: {basePrice: 5}}}";
    // Each file breaks one thing in a hero that is otherwise valid. The lists given here stand in
    // place of the inherited ones, so this hero has one step and not four.
    AddFile("t/one_step", "{extends: t/owned, HeroSO: {Upgrades: [{}]}}");
    AddFile("t/no_fragments", fmt::format("{{extends: t/owned, HeroSO: {{UpgradesPrices: [{}]}}}}", Curve));
    AddFile("t/gold_twice", fmt::format("{{extends: t/owned, HeroSO: {{UpgradesPrices: [{0}, {0}]}}}}", Curve));
    // Get does not throw for these heroes: the faults collect in the catalog, in the order of
    // loading, one line for each file.
    for (const char* name : {"t/one_step", "t/no_fragments", "t/gold_twice"}) PerGame<Catalog>().Get<HeroSO>(name);
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                ElementsAre(HasSubstr("a hero needs two steps at least"),
                            HasSubstr("the second price must be in the currency of FragmentPrice"),
                            HasSubstr("the second price must be in the currency of FragmentPrice")));
}

TEST_F(HeroSystemTest, StatTextsHaveOneDecimalAtMostAndTheGainInItsColour) {
    LoadScene(R"(
Plain: {HeroStatView: {value: ./Value}, children: {Value: {Label: }}}
Share: {HeroStatView: {percentage: true, value: ./Value, futurValueColor: "#00ff00"}, children: {Value: {Label: }}}
)");
    const HeroStatView& plain = At<HeroStatView>("Plain");
    HeroStatView& share = At<HeroStatView>("Share");
    // 1.25 is exact as a float, and the tie goes to the even digit, 1.2. 0.04 rounds to 0.0, which
    // is shown without its decimal.
    const std::pair<float, std::string> plainCases[] = {{60, "60"}, {1.25f, "1.2"}, {1.26f, "1.3"}, {0.04f, "0"}};
    for (const auto& [value, text] : plainCases) EXPECT_EQ(plain.Stringify(value), text) << value;
    EXPECT_EQ(share.Stringify(0.1234f), "12.3%");

    // The second argument is the future value, and the text shows the difference: 10% - 5% = +5%.
    // With no difference, the coloured part is left out altogether.
    share.Set(0.05f, 0.1f);
    EXPECT_EQ(At<Label>("Share/Value").Text(), "5% <color=#00FF00> +5%</color>");
    share.Set(0.05f, 0.05f);
    EXPECT_EQ(At<Label>("Share/Value").Text(), "5%");
}

}  // namespace
