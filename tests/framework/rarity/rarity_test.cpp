/*
 * Drops names from a pool and checks which come out and how often, by rarity rate and by plain
 * weight. NameDropper takes its candidates from the pool and asks the RarityManager on its own
 * scene object for their rarities, so both must sit on "Drops". The fixed seed makes the counts
 * repeatable.
 */
#include <map>

#include "framework/rarity/dropper_with_rarity.h"
#include "framework/rarity/rarity_manager.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

using testing::UnorderedElementsAre;

/// Drops the names of rarities.
struct NameDropper final : Component, DropperWithRarity<std::string> {
    void Describe(Fields& f) override {
        DropperWithRarity::Describe(f);
        f("weighted", weighted);
    }
    std::vector<std::string> GetDropables() const override { return pool; }
    Ref<RaritySO> GetDropableRarity(const std::string& name) const override {
        return Owner().Get<RarityManager>()->GetRarity(name);
    }

    std::vector<std::string> pool;
    DropperWithWeight<std::string> weighted;
};

class RarityTest : public SceneTest {
protected:
    RarityTest() {
        Random::Seed(1);
        Register<NameDropper>();
        LoadScene(R"(
Drops:
  extends: managers/rarities
  NameDropper:
    rarityRates: {rarities/legendary: 0, rarities/rare: 1, rarities/common: 2}
    weighted: {drops: [{Drop: never, Weight: 0}, {Drop: seldom, Weight: 1}, {Drop: often, Weight: 3}]})");
        dropper = At<NameDropper>("Drops");
    }

    Ref<NameDropper> dropper;
};

TEST_F(RarityTest, RaritiesAreRankedByTheManagersListAndFoundByName) {
    const RarityManager& manager = At<RarityManager>("Drops");
    for (int i = 1; i < Count(manager.Rarities()); ++i) EXPECT_TRUE(manager.Rarities()[i - 1] < manager.Rarities()[i]);
    EXPECT_EQ(manager.GetRarity("Rare")->LocalizedNameColored(), "<color=#47A8FF>Rare</color>");
    EXPECT_FALSE(manager.GetRarity("Mythic"));
    EXPECT_EQ(manager.GetRarityWeight("none", manager.GetRarity("Rare")), 0);
}

TEST_F(RarityTest, TheRaceIsNotProportionalButTheWeightedRollIs) {
    dropper->pool = {"Legendary", "Rare", "Rare", "Rare", "Common"};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        ++drawn[dropper->Drop(1).at(0)];
        ++drawn[dropper->weighted.Roll()];
    }
    // If each rarity draws evenly up to its rate and the highest wins, Common's draw is above 1
    // half the time and the rest is even: Rare gets 1/4, or 1000 of 4000, although the pool holds
    // three of them. Sharing by rate would give it 1/3, about 1333. The weights 0, 1 and 3 are
    // shared in proportion, which gives "seldom" 1/4 as well.
    EXPECT_NEAR(drawn["Rare"], 1000, 100);
    EXPECT_NEAR(drawn["seldom"], 1000, 100);
    EXPECT_EQ(drawn["Legendary"] + drawn["never"] + drawn[""], 0);
}

TEST_F(RarityTest, ALargeDropEmptiesThePoolOfAllThatHasARate) {
    dropper->pool = {"Legendary", "Epic", "Common", "Common"};
    // The Commons win while they last, and Legendary with its rate of 0 comes only after them.
    // Epic has no rate and stays out, while the plain Dropper::Drop pays no heed to rates and
    // gives all four.
    EXPECT_THAT(dropper->Drop(9), testing::ElementsAre("Common", "Common", "Legendary"));
    EXPECT_THAT(dropper->Dropper::Drop(9), UnorderedElementsAre("Legendary", "Epic", "Common", "Common"));
    EXPECT_TRUE(dropper->Drop(0).empty());
}

}  // namespace
