/*
 * Checks the tutorial steps that lead a player through the home screen, and those that scroll or
 * move objects. The first fixture extends the game scene with probe tutorials, opens the page a
 * step points at, runs the probe and looks at what the tutorial manager lifts, dims, blocks and
 * points to. A Mark placed after the step under test tells whether the run got past it. The second
 * fixture uses a small scene of its own with one long list, where positions can be worked out by
 * hand.
 */
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/scroll_helper.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_so.h"
#include "game/economy/views/currency_button.h"
#include "game/heroes/hero_system.h"
#include "game/heroes/views/hero_view.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/views/reward_step_view.h"
#include "game/shop/views/reward_steps_view.h"
#include "game/talents/linear_talent_tree.h"
#include "game/talents/views/linear_talent_tree_view.h"
#include "game/talents/views/talent_view.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_manager.h"
#include "support/scene_test.h"
#include "support/tutorial_probes.h"

namespace Korvane::Tutorials {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Probes::Mark;
using Probes::Marks;

/// Started by the test.
struct Never final : ILauncher {
    // The callback is dropped, so no event can start these tutorials and Execute is the only way
    // in.
    void Initialize(Callback) override {}
    void Clear() override {}
};

/// The game's home screen, past its first levels and its own tutorials, with a tutorial of the test's over it.
class GuidedStepsTest : public SceneTest {
protected:
    GuidedStepsTest() {
        Register<Mark>();
        Register<Never>();
        Prefs::SetBool(GameManager::IS_FIRST_LAUNCH, false);
        // Set before the scene is loaded, as are the finished tutorials and the records; Load must
        // come after the constructor's work.
        Prefs::SetInt(LevelManager::LEVEL_UNLOCKED, 5);
        Probes::SkipGameTutorials();
        RemoteConfigLoader::FetchRecords();
    }

    /// The game's scene with tutorials of the test's, `Probe0` and on, at home.
    void Load(const std::vector<std::string>& guides) {
        // The probes become children of a scene that extends the game's. Doubled braces are
        // literal ones for fmt, so guide 0 ends up as Probe0 with saveKey probe0, a Never executor
        // and the given text as its actions.
        std::string yaml = "extends: scenes/game\nchildren:\n";
        for (int i = 0; i < Count(guides); ++i) {
            yaml += fmt::format(
                "  Probe{0}: {{Tutorial: {{saveKey: probe{0}, executor: {{Never: {{}}}}, actions: {1}}}}}\n", i,
                guides[i]);
        }
        AddFile("scenes/probe", yaml);
        PerGame<Scene>().Load("probe");
        Frames();
        Singleton::Get<GameStateMachine>()->SetCurrentState(GameStateMachine::State::Home);
        RunFor(1.5f);
    }

    // Steps that need no frame have already run when this returns, so a test may check the overlay
    // straight away.
    Tutorial& Run(int probe = 0) {
        Tutorial& tutorial = At<Tutorial>("Probe" + std::to_string(probe));
        tutorial.Execute();
        return tutorial;
    }

    static TutorialManager& Manager() { return *Singleton::Get<TutorialManager>(); }
    static bool IsBlocking() { return Manager().IsBlocking(); }
    // Dimming and blocking are separate: this looks at the dark layer alone, while IsBlocking asks
    // the manager.
    static bool IsDimmed() {
        return PerGame<Scene>().Root().Find("Canvas/Overlays/Tutorials/Overlay/Shown/Overlay")->IsActive();
    }
    static SceneObject& Click() { return *Manager().GetFinger(TutorialManager::FingerType::Click); }
    CurrencySO& Currency(const std::string& name) { return *Data<CurrencySO>("currencies/" + name); }

    // Pages have to be shown before their views are looked up or lifted. The two frames let the
    // page's content catch up with being switched on.
    SceneObject& Page(std::string_view name) {
        SceneObject& page = At(std::string("Canvas/Screens/Home/Pages/") + std::string(name));
        page.SetActive(true);
        Frames(2);
        return page;
    }
};

TEST_F(GuidedStepsTest, ATalentRowRisesAloneAndKeepsTheOverlayWithTheLastBoughtLook) {
    // The five-second Delay after Mark keeps the tutorial running, so the overlay can be checked
    // before the end of the run clears it.
    Load(
        {"[ForceTalentUpgrade: {view: /Canvas/Screens/Home/Pages/Talents/TalentTrack, showFinger: false}, Mark, Delay: "
         "{type: RealTime, time: 5}]"});
    // Gold comes before the page and the run, because the step gives up when the row's button
    // cannot be pressed.
    Currency("gold").Add(1000);
    LinearTalentTreeView& view = *Page("Talents").Find("TalentTrack")->Get<LinearTalentTreeView>();
    const Ref<TalentView> row = view.GetStepByIndex(0);
    ASSERT_TRUE(row);
    Run();
    // Exactly one object is lifted, the row itself and not the whole track.
    EXPECT_THAT(Manager().Lifted(), ElementsAre(Ref<SceneObject>(row->Owner())));
    EXPECT_TRUE(IsDimmed());
    EXPECT_FALSE(Click().IsActive());

    row->Button()->Click();
    Frames();
    EXPECT_EQ(Singleton::Get<PlayerTalentTree>()->Level(), 1);
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(IsBlocking()) << "a later step takes the overlay down";
    EXPECT_TRUE(row->Owner().Find("Root/LastBought")->IsActive());
}

// Without the gold its buy button cannot be pressed: waiting for it would block home for good, and the steps after it
// would tell of a purchase that never was.
TEST_F(GuidedStepsTest, AForcingStepWhoseButtonCannotBePressedTakesItsOverlayDownAndEndsItsTutorial) {
    // Each forcing step is followed by a Mark, so a count of 0 proves that the run ended there and
    // did not go on.
    Load({"[ForceTalentUpgrade: {view: /Canvas/Screens/Home/Pages/Talents/TalentTrack}, Mark]",
          "[ForceUpgradeHero: {heroView: /Canvas/Screens/Home/Pages/Heroes/Panel}, Mark]",
          "[ForceClaimChapterReward: {view: /Canvas/Screens/Home/Pages/Battle/RewardTrack}, Mark]"});
    int completed = 0;
    for (int probe = 0; probe < 3; ++probe)
        At<Tutorial>("Probe" + std::to_string(probe)).onComplete().Add(&Manager(), [&] { ++completed; });
    // Giving up has a result of its own: the tutorial is saved as done, yet its completion event
    // stays silent. The marks and completions are totals over all probes, so each call also checks
    // that the earlier ones have stayed quiet.
    const auto expectGivenUp = [&](int probe) {
        SCOPED_TRACE(probe);
        const Tutorial& tutorial = At<Tutorial>("Probe" + std::to_string(probe));
        EXPECT_FALSE(tutorial.IsRunning());
        EXPECT_EQ(Prefs::GetInt(tutorial.SaveKey()), 1) << "it does not come back";
        EXPECT_EQ(Marks(), 0);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(IsBlocking());
        EXPECT_FALSE(Click().IsActive());
    };
    // Adding the negative of the amount brings the gold to exactly zero, whatever the game starts
    // with.
    Currency("gold").Add(-Currency("gold").Amount());
    Page("Talents");
    Run();
    Frames(2);
    expectGivenUp(0);

    // A button that goes while the step waits ends it the same way.
    Currency("gold").Add(1000);
    HeroView& hero = *Page("Heroes").Find("Panel")->Get<HeroView>();
    // With both gold and fragments the upgrade can be bought, so the step really waits. The
    // blocking check below confirms that before the button is taken away.
    Currency("fragments").Add(100);
    Run(1);
    EXPECT_TRUE(IsBlocking());
    // Hiding the button during the wait leaves nothing to press, and the step has to notice this
    // by itself within the next frames.
    hero.UpgradeButton()->Owner().SetActive(false);
    Frames(2);
    expectGivenUp(1);

    // A track with no card on show has nothing to claim.
    Page("Battle");
    for (const Ref<RewardStepView>& view :
         At("Canvas/Screens/Home/Pages/Battle/RewardTrack").Get<RewardStepsView>()->Views)
        view->Owner().SetActive(false);
    Run(2);
    Frames(2);
    expectGivenUp(2);
}

TEST_F(GuidedStepsTest, CancelledWhileItWaitsAHeroUpgradeLetsGoOfItsButtonFingerAndOverlay) {
    Load({"[ForceUpgradeHero: {heroView: /Canvas/Screens/Home/Pages/Heroes/Panel}, Mark]"});
    Currency("gold").Add(1000);
    Currency("fragments").Add(100);
    HeroView& hero = *Page("Heroes").Find("Panel")->Get<HeroView>();
    Tutorial& tutorial = Run();
    // Here the button alone is lifted, not the hero's panel.
    EXPECT_THAT(Manager().Lifted(), ElementsAre(Ref<SceneObject>(hero.UpgradeButton()->Owner())));
    EXPECT_TRUE(Click().IsActive());

    // Cancelling has to undo three things in one call: the lifted button, the finger and the
    // overlay. No frame passes before they are checked.
    tutorial.Cancel();
    EXPECT_FALSE(IsBlocking());
    EXPECT_FALSE(Click().IsActive());
    EXPECT_THAT(Manager().Lifted(), IsEmpty());
    // The press comes after the cancel. A listener left on the button would let the run go on and
    // add a mark, while the level going to 2 shows that the purchase still works.
    hero.UpgradeButton()->Button->Click();
    Frames();
    EXPECT_EQ(Marks(), 0);
    const HeroSystem& heroes = *Singleton::Get<HeroSystem>();
    EXPECT_EQ(heroes.GetHeroLevel(*heroes.Current()), 2) << "the button still does its own work";
}

TEST_F(GuidedStepsTest, AnEmptyGridEndsTheEquipAtOnceAndItsClearIsSafeHavingNeverRun) {
    const std::string equip =
        "ForceEquip: {view: /Canvas/Screens/Home/Pages/Equipment/EquipmentMenu, popup: /Canvas/Popups/Equipment}";
    // The first probe waits in its Delay when it is cancelled, so the equip step is cleared
    // without having been launched. The second begins with that step and meets the empty grid.
    Load({"[Delay: {type: RealTime, time: 5}, " + equip + "]", "[" + equip + ", Mark]"});
    Page("Equipment");
    Run().Cancel();

    Run(1);
    // No frame has passed since Run, so the equip step ended within the Execute call and Mark
    // followed it at once.
    EXPECT_EQ(Marks(), 1);
    EXPECT_FALSE(IsBlocking());
    EXPECT_FALSE(Click().IsActive());
}

TEST_F(GuidedStepsTest, TheChapterClaimLiftsTheFirstShownCard) {
    Load(
        {"[ForceClaimChapterReward: {view: /Canvas/Screens/Home/Pages/Battle/RewardTrack}, Mark, Delay: {type: "
         "RealTime, time: 5}]"});
    Page("Battle");
    RewardStepsView& track = *At("Canvas/Screens/Home/Pages/Battle/RewardTrack").Get<RewardStepsView>();
    std::vector<Ref<RewardStepView>> shown;
    for (const Ref<RewardStepView>& view : track.Views) {
        if (view->Owner().IsActive()) shown.push_back(view);
    }
    // Two shown cards are needed: the first is hidden next, and the second must then be the one
    // lifted. This proves that hidden cards are passed over and not counted.
    ASSERT_GE(shown.size(), 2u);
    shown[0]->Owner().SetActive(false);
    Run();
    EXPECT_THAT(Manager().Lifted(), ElementsAre(Ref<SceneObject>(shown[1]->Owner())));

    // The press ends the claim step; the Delay after Mark then holds the run open while the
    // overlay and finger are checked.
    shown[1]->Button()->Click();
    Frames();
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(IsBlocking()) << "the overlay and the finger stay for the steps after";
    EXPECT_TRUE(Click().IsActive());
}

class ScrollToTest : public SceneTest {
protected:
    ScrollToTest() {
        Register<Mark>();
        Register<Never>();
        // The list is a window 400 high over content 2000 high. Target lies 1800 down and starts
        // out of sight; Near lies 500 down and comes into view once the content has moved by 300.
        LoadScene(R"(
Canvas:
  Canvas: {space: Screen}
  children:
    List:
      size: [400, 400]
      ScrollView: {content: ./Content, horizontal: false, vertical: true}
      Mask: {}
      children:
        Content:
          anchor: fill_top
          size: [0, 2000]
          children:
            Target: {anchor: top, position: [0, -1800], size: [200, 100]}
            Near: {anchor: top, position: [0, -500], size: [200, 100]}
Guide:
  Tutorial:
    saveKey: scroll
    executor: {Never: {}}
    actions: [ScrollTo: {scrollRect: /Canvas/List, object: /Canvas/List/Content/Target, time: 0.5}, Mark]
InView:
  Tutorial:
    saveKey: in_view
    executor: {Never: {}}
    actions: [ScrollTo: {scrollRect: /Canvas/List, object: /Canvas/List/Content/Near, time: 0.5}, Mark]
Reset:
  Tutorial:
    saveKey: reset
    executor: {Never: {}}
    actions: [SetPosition: {transform: /Canvas/List/Content/Target}, Mark]
)");
    }
};

TEST_F(ScrollToTest, ScrollsLinearlyInItsTimeAndLandsExactlyOnItsTarget) {
    ScrollView& list = *At("Canvas/List").Get<ScrollView>();
    SceneObject& content = list.Content();
    const Vec2 start = content.AnchoredPosition();
    // Worked out before the scroll starts, while Target is out of view, because the helper's
    // answer depends on where the content stands.
    const Vec2 target = ScrollHelper::GetAnchorPositionToScrollToVertical(list, At("Canvas/List/Content/Target"));
    ASSERT_GT(target.y - start.y, 1000) << "the target starts off screen";

    At<Tutorial>("Guide").Execute();
    RunFor(0.25f);
    // Half of the 0.5 seconds has gone, so linear motion puts the content midway. The margin of 30
    // allows for where the frames happen to fall.
    EXPECT_NEAR(content.AnchoredPosition().y, (start.y + target.y) / 2, 30);
    EXPECT_EQ(Marks(), 0);
    // The total is now 0.55 seconds, just past the end. The position must then equal the target
    // exactly, with no velocity left to carry the list on.
    RunFor(0.3f);
    EXPECT_EQ(content.AnchoredPosition(), target);
    EXPECT_EQ(list.Velocity(), Vec2{});
    EXPECT_EQ(Marks(), 1);
}

// The helper gives an element's own position for one in view, which as the content's would scroll the wrong way.
TEST_F(ScrollToTest, AnObjectInViewAlreadyLeavesTheListWhereItIs) {
    ScrollView& list = *At("Canvas/List").Get<ScrollView>();
    SceneObject& content = list.Content();
    // The window now shows 300 to 700 of the content, and Near at 500 is inside it.
    content.SetAnchoredPosition({0, 300});
    At<Tutorial>("InView").Execute();
    // Longer than the scroll's 0.5 seconds, so a scroll that had wrongly begun would have ended
    // somewhere else by now.
    RunFor(0.6f);
    EXPECT_EQ(Marks(), 1);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 300));
    EXPECT_EQ(list.Velocity(), Vec2{});
}

TEST_F(ScrollToTest, SetPositionPutsAnObjectOnItsParentsOriginAndTakesAFrame) {
    SceneObject& target = At("Canvas/List/Content/Target");
    // Guards the check after the run, which would prove nothing if the object already stood at the
    // origin.
    ASSERT_NE(target.LocalPosition(), Vec2{});
    At<Tutorial>("Reset").Execute();
    // The move happens within Execute, but the next step waits for a frame, so there is no mark
    // yet.
    EXPECT_EQ(target.LocalPosition(), Vec2{});
    EXPECT_EQ(Marks(), 0);
    Frames();
    EXPECT_EQ(Marks(), 1);
}

}  // namespace
}  // namespace Korvane::Tutorials
