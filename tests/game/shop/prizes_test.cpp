/*
 * Runs the game's own scene to check how prizes are paid and shown: chests, the daily gift, hero
 * rewards and the reward track. A fixture first writes small assets and prefs, then Launch loads
 * the scene, and after that a test drives the game's objects and reads back gem amounts, active
 * objects and saved prefs. The order matters, because saved progress and step states have to be in
 * the prefs before Launch turns them into track states. The tests that only roll a chest do
 * without the scene.
 */
#include <set>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/economy/hero_rewards.h"
#include "game/economy/reward_manager.h"
#include "game/heroes/hero_so.h"
#include "game/heroes/hero_system.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/run/wave_manager.h"
#include "game/shop/chest_so.h"
#include "game/shop/realtime_reward.h"
#include "game/shop/reward_steps.h"
#include "game/shop/views/chest_opening_popup.h"
#include "game/shop/views/reward_step_view.h"
#include "game/shop/views/reward_steps_view.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

/// The game's own scene at home, with levels of six fight rooms and a track of three steps to a level.
class PrizesTest : public SceneTest {
protected:
    // Later tests count on these numbers: with three steps to a level, steps 0 to 2 belong to
    // level 1 and step 3 is the first of level 2, described as 2-1.
    PrizesTest() {
        const std::string room = "FightMode: {Battles: [[enemies/slime]]}";
        // Doubled braces come out of fmt as single ones, and {0} puts the same room in six times.
        // The braces inside the room text stay as they are, since arguments are not parsed as
        // formats.
        AddFile("probe/level", fmt::format("LevelData: {{Rooms: [{0}, {0}, {0}, {0}, {0}, {0}]}}", room));
        AddFile("levels/sequence",
                "LevelListSO: {Levels: {length: 10, mainBuffer: [probe/level], circularBuffer: [probe/level]}}");
        // Step 0 pays 1000 gems and the looped steps after it pay 1, so a gem total tells which
        // steps were paid.
        AddFile("managers/reward_track", R"(
RewardSteps:
  behaviour: {MainStoryRewardSteps: {rewardsByLevel: 3, startingLevel: 1}}
  steps: [CurrencyReward: {Currency: currencies/gems, Value: 1000}]
  stepsLoop: [CurrencyReward: {Currency: currencies/gems, Value: 1}]
)");
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        // Saved step states count only under the mark 1. With another mark, or none, they are
        // dropped and the track is built from progress alone.
        Prefs::SetInt("REWARD_STEP_SAFE", 1);
    }

    void Launch() {
        RemoteConfigLoader::FetchRecords();
        PerGame<Scene>().Load("game");
        Frames();
    }

    double Gems() { return Data<CurrencySO>("currencies/gems")->Amount(); }
    SceneObject& Prize(const std::string& path) { return At("Canvas/Prizes/" + path); }
};

class ChestTest : public PrizesTest {
protected:
    /// Each entry is its chance and the range of the gems that it holds.
    Ref<ChestSO> MakeChest(std::string_view kind, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string yaml = fmt::format(
            "ChestSO:\n  Id: probe\n  ChestVisualPrefab: chests/visuals/wooden\n  DropCalculation: {}\n  Entries:\n",
            kind);
        for (const auto& [chance, range] : entries) {
            // The chance goes in as raw text, so one entry can carry several keys, such as a
            // percentage together with IsGuaranteed.
            yaml.append("    - {").append(chance).append(", Drop: {RewardDrop: {AmountRange: ").append(range);
            yaml.append(", Reward: {CurrencyReward: {Currency: currencies/gems}}}}}\n");
        }
        AddFile("probe/chest", yaml);
        return Data<ChestSO>("probe/chest");
    }
};

TEST_F(ChestTest, AWeightedChestGivesOneEntryAsOftenAsItsWeight) {
    const Ref<ChestSO> chest =
        MakeChest("Weighted", {{"Weight: 70", "[5, 8]"}, {"Weight: 0", "[1, 1]"}, {"Weight: 30", "[50, 50]"}});
    std::multiset<double> amounts;
    for (int roll = 0; roll < 2000; ++roll) {
        const RewardList rewards = chest->Open();
        // Stops the test here, before an empty list would be indexed below.
        ASSERT_EQ(Count(rewards), 1);
        amounts.insert(rewards[0]->Amount());
    }
    // The upper end of a range is left out, so [5, 8] yields 5, 6 and 7, while equal ends as in
    // [50, 50] yield that number. The entry of weight 0 must not turn up at all.
    EXPECT_THAT(std::set(amounts.begin(), amounts.end()), ElementsAre(5, 6, 7, 50));
    // A weight of 30 out of 100 gives 2000 * 0.3 = 600 on average. The standard deviation is about
    // 20, so the margin of 80 is nearly four of them and chance alone seldom breaks it.
    EXPECT_NEAR(amounts.count(50), 600, 80);
}

TEST_F(ChestTest, ASimpleChestRollsEachEntryOnItsOwn) {
    const Ref<ChestSO> chest = MakeChest(
        "Simple",
        {{"Percentage: 1", "[1, 1]"}, {"Percentage: 0, IsGuaranteed: true", "[2, 2]"}, {"Percentage: 0.25", "[3, 3]"}});
    std::multiset<double> amounts;
    for (int roll = 0; roll < 2000; ++roll) {
        for (const auto& reward : chest->Open()) amounts.insert(reward->Amount());
    }
    // Percentages are fractions of one: 1 hits in all 2000 rolls and 0.25 in about 500. An entry
    // at 0 gives nothing even when it is marked as guaranteed.
    EXPECT_EQ(amounts.count(1), 2000u);
    EXPECT_EQ(amounts.count(2), 0u);
    EXPECT_NEAR(amounts.count(3), 500, 80);
}

TEST_F(ChestTest, ChestsPayAtOnceAndThenShowACardEach) {
    const Ref<ChestSO> chest = MakeChest("Weighted", {{"Weight: 1", "[10, 10]"}});
    Launch();
    const double before = Gems();
    int closed = 0;
    ChestManager::Open(chest, 3, OpeningType::OneByOne, [&] { ++closed; });
    // Three chests of 10 gems are paid inside Open, so the payment does not depend on the cards
    // being clicked through.
    EXPECT_EQ(Gems(), before + 30);

    for (int card = 0; card < 3; ++card) {
        // Also proves, from the second round on, that Continue has hidden the previous card.
        EXPECT_FALSE(Prize("ChestOpening/Prize").IsActive());
        RunFor(2);
        ASSERT_TRUE(Prize("ChestOpening/Prize").IsActive());
        Prize("ChestOpening/Prize/Continue").Get<Button>()->Click();
        Frames();
    }
    // The callback runs once for the whole batch, not once for each chest.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Prize("Reward/List/Content").ChildCount(), 3);
    EXPECT_EQ(Gems(), before + 30);
}

TEST_F(ChestTest, ASingleRewardNeedsNoListAndAnOpeningLeavesNoChestBehind) {
    const Ref<ChestSO> chest = MakeChest("Weighted", {{"Weight: 1", "[10, 10]"}});
    Launch();
    ChestManager::Open(chest, 1, OpeningType::OneByOne);
    // No frame runs between Open and this click, so skipping has to work from the very start and
    // close the popup within the click.
    Prize("ChestOpening/Skip").Get<Button>()->Click();
    EXPECT_FALSE(Prize("ChestOpening").IsActive());
    EXPECT_FALSE(Prize("Reward").IsActive());

    // Two rewards do need the list, which has to come up by itself within 0.6 seconds.
    ChestManager::Open(chest, 2, OpeningType::AllTogether);
    RunFor(0.6f);
    EXPECT_TRUE(Prize("Reward").IsActive());
    EXPECT_EQ(Prize("ChestOpening/Stand").ChildCount(), 0);
}

TEST_F(ChestTest, RefusesToOpenAllTogetherAChestThatCanGiveASingleReward) {
    // The second entry misses in one opening out of ten, which would leave a single reward.
    MakeChest("Simple", {{"Percentage: 1", "[1, 1]"}, {"Percentage: 0.9", "[1, 1]"}});
    EXPECT_ANY_THROW(LoadScene("Card: {ChestView: {settings: probe/chest, openningType: AllTogether}}"));
    // The throw alone would not tell this refusal from another loading error, so its message is
    // checked too.
    EXPECT_THAT(PerGame<Catalog>().Errors().Lines(),
                ElementsAre(testing::HasSubstr("a chest that can give a single reward must open OneByOne")));
}

TEST_F(PrizesTest, TheDailyGiftGivesTheRemoteAmountOfEachOfItsRewards) {
    // The steps of Launch are spelled out here because the amount has to be set between the fetch
    // and the loading of the scene.
    RemoteConfigLoader::FetchRecords();
    RemoteConfigLoader::DailyFreeGift().Amount = 50;
    PerGame<Scene>().Load("game");
    Frames();
    const double before = Gems();
    At<DailyFreeGift>("Managers/Gifts/Gems").ClaimRewards(PlacementType::MenuHome, "daily_gift", "daily_gift");
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_FALSE(At<DailyFreeGift>("Managers/Gifts/Gems").Timer()->IsComplete());
}

TEST_F(PrizesTest, AHeroHasAPopupOfItsOwnWhichAlsoPlaysWhilePaused) {
    Launch();
    // A scale of 0 stops scaled time, so a popup that counted in it would never reach its ray.
    Time::SetScale(0);
    const Ref<HeroSystem> roster = Singleton::Get<HeroSystem>();
    const auto reward = std::make_shared<HeroReward>(roster->Heroes.back(), 1);
    // The fraction is dropped, not rounded: 2.9 leaves the hero at level 2. The level is there
    // right after the claim, before the popup has played.
    reward->SetAmount(2.9);
    RewardManager::ClaimWithPopup({reward});
    EXPECT_EQ(reward->Hero->Level(), 2);
    EXPECT_FALSE(Prize("Reward").IsActive());

    RunFor(0.4f);
    EXPECT_FALSE(Prize("HeroUnlocked/Ray").IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(Prize("HeroUnlocked/Ray").IsActive());
}

TEST_F(PrizesTest, RandomFragmentsBecomeThoseOfAnUnlockedHero) {
    Launch();
    const Ref<CurrencySO> fragments = Singleton::Get<HeroSystem>()->Current()->FragmentPrice.Currency;
    // Claim returns what was really granted: a random reward goes in, and one in the current
    // hero's own fragments comes out.
    const RewardList granted = RewardManager::Claim({RandomHeroFragmentReward({}, 10, nullptr).Clone()});
    ASSERT_EQ(Count(granted), 1);
    EXPECT_EQ(granted[0]->Item(), fragments);
    EXPECT_THAT(fragments->Amount(), testing::AnyOf(10, 11));
}

class TrackTest : public PrizesTest {
protected:
    // With 2 and 2, the three steps of level 1 and step 2-1 are earned. With 2 and 0, only those
    // of level 1 are.
    static void SaveProgress(int level, int bestRoom) {
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, level);
        Prefs::SetInt(WaveManager::SAVE_BEST, bestRoom);
    }

    RewardSteps& Track() { return At<RewardSteps>("Managers/RewardTrack"); }

    /// The states of the first seven steps, as they are saved.
    std::string States() {
        // One digit to a step, so an index into the string is a step index: 0 is locked, 1 is
        // unlocked and 2 is claimed.
        std::string states;
        for (int i = 0; i < 7; ++i) states += std::to_string(static_cast<int>(Track().Rewards[i]->State));
        return states;
    }
};

TEST_F(TrackTest, StepsAreClaimedOnceAndTheCurrentOneWaitsForAGap) {
    SaveProgress(2, 2);
    Launch();
    EXPECT_EQ(States(), "1111000");
    EXPECT_EQ(Track().Rewards[3]->Description + " " + Track().Rewards[5]->Description, "2-1 2-5");

    const double before = Gems();
    // Step 1 pays for its first claim only, and step 4 is still locked, so claiming it does
    // nothing. Step 0 is unclaimed, which holds the current step there.
    for (const int step : {1, 1, 4}) Track().Rewards[step]->Claim(nullptr);
    EXPECT_EQ(Track().Step(), 0);
    Track().Rewards[0]->Claim(nullptr);
    // Unlocking a claimed step must not turn its 2 back into 1. With 0 and 1 both claimed, the
    // current step moves past the two of them to 2.
    Track().Unlock(0);
    EXPECT_EQ(Track().Step(), 2);
    EXPECT_EQ(Gems(), before + 1001);
    EXPECT_THAT(Prefs::GetString(RewardSteps::CLAIM_SAVE), testing::StartsWith(R"({"Values":[2,2,1,1,0,)"));
}

TEST_F(TrackTest, AStepClaimedWhileTheTrackIsHiddenShowsClaimedWhenItIsBack) {
    SaveProgress(2, 0);
    Launch();
    SceneObject& home = At("Canvas/Screens/Home");
    ASSERT_TRUE(home.IsActive());
    // The view is inactive during the claim, so it has to catch up with the step's state when it
    // is shown again.
    home.SetActive(false);
    Track().Rewards[0]->Claim(nullptr);
    home.SetActive(true);
    Frames();
    const auto& cards = At<RewardStepsView>("Canvas/Screens/Home/Pages/Battle/RewardTrack").Views;
    // The card is found by the step it shows, so the test does not depend on the order of the
    // views.
    const auto card =
        std::ranges::find_if(cards, [&](const auto& view) { return view->Step.Get() == Track().Rewards[0].get(); });
    ASSERT_NE(card, cards.end());
    EXPECT_TRUE((*card)->Owner().Find("Card/Claimed")->IsActive());
}

TEST_F(TrackTest, TheFirstLaunchSavesTheLadderAsItWasMade) {
    Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, true);
    Prefs::Delete("REWARD_STEP_SAFE");
    Launch();
    // The zeros must be written at launch, although nothing has been claimed yet.
    EXPECT_THAT(Prefs::GetString(RewardSteps::CLAIM_SAVE), testing::StartsWith(R"({"Values":[0,0,0,0,)"));
    EXPECT_EQ(Prefs::FindInt(RewardSteps::STEP_SAVE), 0);
}

TEST_F(TrackTest, GivingUpUnlocksAsFarAsTheRoomReached) {
    SaveProgress(2, 0);
    Launch();
    Singleton::Get<GameManager>()->StartNewGameNoLoading(2);
    // The saved best room is 0, so steps 3 and 4 can only be unlocked by this run. Step 5,
    // described as 2-5, is not reached.
    Singleton::Get<WaveManager>()->SetFightWave(4);
    Singleton::Get<GameStateMachine>()->SetCurrentState(GameStateMachine::State::Pause);
    Singleton::Get<GameManager>()->ReturnToHome();
    EXPECT_EQ(States(), "1111100");
}

TEST_F(TrackTest, ASaveNeitherLocksWhatIsEarnedNorPointsPastTheEnd) {
    SaveProgress(2, 0);
    // Save and progress are merged. The 2 at step 0 stays, steps 1 and 2 rise to 1 because level 1
    // is done, the 1 at step 3 stays though progress does not earn it, and the unknown 9 becomes
    // 0.
    Prefs::SetString(RewardSteps::CLAIM_SAVE, R"({"Values":[2,0,0,1,9,0]})");
    Prefs::SetInt(RewardSteps::STEP_SAVE, 5000);
    Launch();
    EXPECT_EQ(States(), "2111000");
    EXPECT_EQ(Track().Step(), Count(Track().Rewards) - 1);
    EXPECT_EQ(Count(log.TakeWarnings()), 1);
}

TEST_F(TrackTest, ProgressBeforeTheFirstLevelOfTheTrackEarnsNothing) {
    // The track starts at level 1, so rooms reached in level 0 come before its first step.
    SaveProgress(0, 5);
    Launch();
    EXPECT_EQ(States(), "0000000");
}

/// The saved mark of this ladder, or none.
class OlderLadderTest : public TrackTest, public testing::WithParamInterface<std::optional<int>> {};

TEST_P(OlderLadderTest, TheStatesOfAnOlderLadderAreDropped) {
    SaveProgress(2, 0);
    Prefs::Delete("REWARD_STEP_SAFE");
    if (GetParam()) Prefs::SetInt("REWARD_STEP_SAFE", *GetParam());
    Prefs::SetString(RewardSteps::CLAIM_SAVE, R"({"Values":[2,2,2,2,2]})");
    Launch();
    // Under mark 1 the five claims stay. Otherwise progress alone decides, and level 1 gives three
    // unlocked steps. An empty optional does not equal 1, so a missing mark falls in the second
    // group.
    EXPECT_EQ(States(), GetParam() == 1 ? "2222200" : "1110000");
    EXPECT_EQ(Prefs::FindInt("REWARD_STEP_SAFE"), 1);
}

// Marks below and above 1 are both foreign: the mark must be equal, not just high enough.
INSTANTIATE_TEST_SUITE_P(Marks, OlderLadderTest, testing::Values(std::nullopt, 1, 0, -4, 1'000'000'000));

}  // namespace
}  // namespace Korvane
