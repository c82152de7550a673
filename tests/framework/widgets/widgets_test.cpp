/*
 * Plays the widgets as a user would, through button clicks or posted pointer input, and checks
 * counters, label texts, fills and saved preferences. Selector tests share one story string that
 * both the choices and the selector write to, so the order of calls can be compared as text.
 * Pointer tests let frames pass between press, moves and release, because input is posted first
 * and handled as frames run. Timings are chosen to fall between two expected events, not on them.
 */
#include "engine/platform/input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/widgets/floating_text.h"
#include "framework/widgets/holdable_button.h"
#include "framework/widgets/limited_view.h"
#include "framework/widgets/notif.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/steps.h"
#include "framework/widgets/tap_button.h"
#include "framework/widgets/text_setters.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using StepsVisual::Step;
using StepsVisual::Steps;
using testing::ElementsAre;

// Half of a 1080 by 1920 screen.
constexpr Vec2 Middle{540, 960};

/// Writes "+A" to a story when it is selected, and "-A" when it is unselected.
class Choice final : public Component, public ISelect {
public:
    // Inside this class the plain name Button means this method, so the type needs its namespace.
    Ref<Engine::Button> Button() const override { return Owner().Get<Engine::Button>(); }
    void Select() override { *story += "+" + Owner().Name(); }
    void Unselect() override { *story += "-" + Owner().Name(); }

    // Borrowed from the fixture and null until LoadSelector sets it. Selecting a choice before
    // that would dereference null.
    std::string* story = nullptr;
};

class WidgetsTest : public SceneTest {
protected:
    /// The selector's own events go into the story as "s" and "u".
    Selector& LoadSelector(const std::string& settings) {
        // Starts afresh, so one test can load a selector several times with different settings.
        Restart();
        Register<Choice>();
        AddFile("choice", "{Button: {}, Choice: {}}");
        LoadScene("Group: {Selector: {" + settings + "}, children: {A: choice, B: choice, C: choice}}");
        const std::vector<Ref<Choice>> choices = At("Group").GetAllInChildren<Choice>();
        for (const Ref<Choice>& choice : choices) choice->story = &story;
        Selector& selector = At<Selector>("Group");
        selector.onSelected.Add(&selector, [&] { story += "s"; });
        selector.onUnSelected.Add(&selector, [&] { story += "u"; });
        // Runs after the stories and listeners are connected, so anything it selects can be
        // written down. The clear that follows drops this, and each test starts from an empty
        // story.
        selector.Initialize(choices);
        story.clear();
        return selector;
    }

    Steps& LoadSteps(int nodes) {
        AddFile("step", "{Image: {}, Step: {fill: ., NextThreshold: 0.5}}");
        LoadScene("Bar: {Steps: {container: ., transitionStepPrefab: step}}");
        // The step prefab also serves as the transition between nodes, so fills include both
        // kinds, in child order.
        At<Steps>("Bar").AddStep(Data<Step>("step"), nodes);
        return At<Steps>("Bar");
    }

    std::vector<float> Fills() {
        std::vector<float> fills;
        for (const Ref<Step>& step : At("Bar").GetAllInChildren<Step>()) fills.push_back(step->FillAmount());
        return fills;
    }

    /// Presses the middle of the screen, moves by each offset from there in turn, and lets go.
    void Stroke(std::initializer_list<Vec2> offsets) {
        Input::PostPointerDown(Middle);
        // A frame passes before each move, so the press and every position are seen separately.
        // With no offsets this is a plain press and release.
        for (const Vec2 offset : offsets) {
            Frames();
            Input::PostPointerMove(Middle + offset);
        }
        Frames();
        Input::PostPointerUp();
        Frames();
    }

    std::string story;
};

TEST_F(WidgetsTest, ASelectorFollowsItsSettings) {
    struct Case {
        std::string settings, clicks, story;
    };
    // Each letter clicked is followed by what it should cause. By default a second click on A does
    // nothing and B replaces A. Without automatic unselecting, B is refused while A holds the only
    // place. With two places, C pushes out B, the one selected longest.
    const Case cases[] = {
        {"", "AAB", "+As-Au+Bs"},
        {"canUnselect: true", "AA", "+As-Au"},
        {"autoUnselect: false", "AB", "+As"},
        {"selectAmount: 2", "BAC", "+Bs+As-Bu+Cs"},
    };
    for (const Case& each : cases) {
        LoadSelector(each.settings);
        for (const char name : each.clicks) At<Button>(std::string("Group/") + name).Click();
        EXPECT_EQ(story, each.story) << each.settings;
    }
}

TEST_F(WidgetsTest, SelectingTheDefaultResetsSilently) {
    Selector& selector = LoadSelector("");
    selector.Select(0);
    // The indices -1 and 3 lie outside the three choices and leave no trace. Index 2 unselects
    // every choice, even those not selected, without the selector's "u", and then selects C.
    for (const int index : {-1, 3, 2}) selector.SelectDefault(index);
    EXPECT_EQ(story, "+As-A-B-C+Cs");
}

TEST_F(WidgetsTest, TextWidgetsFillInAndTranslate) {
    Localization& texts = PerGame<Localization>();
    texts.Define("score", "{0} points");
    texts.Define("score", "{0} puntos", "xx");
    LoadScene(R"(
Formated: {Label: {}, SetFormatedText: {text: ., localizationKey: score}}
Format: {Label: {text: "{0}/{1}"}, TextFormat: {}}
Localized: {Label: {}, SetLocalizedText: {localizedKey: score}})");
    EXPECT_EQ(At<Label>("Localized").Text(), "{0} points");
    // The Localized label receives no call after this, so it must follow the language change by
    // itself.
    texts.SetLanguage("xx");
    At<SetFormatedText>("Formated").Set(7);
    At<TextFormat>("Format").Set(1, 3);
    // The first Set leaves "1/3" on the label, with no placeholders in it. The second works only
    // if the widget kept its original format.
    At<TextFormat>("Format").Set(2, "many");
    EXPECT_EQ(At<Label>("Localized").Text(), "{0} puntos");
    EXPECT_EQ(At<Label>("Formated").Text(), "7 puntos");
    EXPECT_EQ(At<Label>("Format").Text(), "2/many");
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterUntilItIsDisabled) {
    LoadScene(R"(
Buy:
  Canvas: {space: Screen}
  Button: {}
  children:
    Hold: {anchor: fill, HoldableButton: {button: .., holdTime: 1, holdTimeCurve: [[0, 0.49], [1, 0.09]]}})");
    // The delay between clicks shrinks along the curve from 0.49 to 0.09 seconds over one second
    // of holding.
    int clicks = 0;
    At<Button>("Buy").onClick.Add(&At("Buy"), [&] { ++clicks; });
    Stroke({});
    EXPECT_EQ(clicks, 1);

    Input::PostPointerDown(Middle);
    // Adds only the click made at the press, since the first repeat is due at about 0.49. The next
    // 0.1 seconds cross that point.
    RunFor(0.45f);
    EXPECT_EQ(clicks, 2);
    RunFor(0.1f);
    EXPECT_EQ(clicks, 3);
    RunFor(1);
    clicks = 0;
    RunFor(1);
    // At 60 frames a second, 0.09 seconds last 5.4 frames, so a repeat falls on every sixth frame:
    // ten in a second.
    EXPECT_EQ(clicks, 10);

    // The pointer is still down. Switching the object off and on must end the hold, or clicks
    // would go on without a new press.
    At("Buy").SetActive(false);
    At("Buy").SetActive(true);
    RunFor(1);
    EXPECT_EQ(clicks, 10);
}

TEST_F(WidgetsTest, AHeldButtonClicksAtThePressAndOnlyWhileItCanBeOperated) {
    // The holdable part may sit on the button itself or on a child that covers it. Both must
    // behave alike, although a different object receives the press.
    const char* const placements[] = {
        "Buy: {Canvas: {space: Screen}, Button: {},"
        "      HoldableButton: {button: ., holdTime: 1, holdTimeCurve: [[0, 0.49], [1, 0.09]]}}",
        "Buy: {Canvas: {space: Screen}, Button: {}, children: {Hold: {anchor: fill,"
        "      HoldableButton: {button: .., holdTime: 1, holdTimeCurve: [[0, 0.49], [1, 0.09]]}}}}",
    };
    for (const char* placement : placements) {
        SCOPED_TRACE(placement);
        LoadScene(placement);
        Button& button = At<Button>("Buy");
        int clicks = 0;
        int refusals = 0;
        button.onClick.Add(&At("Buy"), [&] { ++clicks; });
        button.onRefused.Add(&At("Buy"), [&] { ++refusals; });
        Stroke({});
        // The button's ordinary click on release must not be counted on top of the one at the
        // press.
        EXPECT_EQ(clicks, 1) << "once, at the press";

        button.SetInteractable(false);
        Stroke({});
        EXPECT_EQ(clicks, 1);
        // A press on a disabled button is reported as refused, once, and not as a click.
        EXPECT_EQ(refusals, 1);

        button.SetInteractable(true);
        Input::PostPointerDown(Middle);
        RunFor(0.6f);
        // One from the first stroke, one at this press and one repeat at about 0.49 seconds.
        EXPECT_EQ(clicks, 3);
        // The pointer stays down through the disabled second and the one after it. Neither
        // becoming usable again nor the release may add a click.
        button.SetInteractable(false);
        RunFor(1);
        button.SetInteractable(true);
        RunFor(1);
        Input::PostPointerUp();
        Frames();
        EXPECT_EQ(clicks, 3) << "a hold ends with the button's use";
    }
}

TEST_F(WidgetsTest, FloatingTextsThatRiseTogetherStackAndLaterOnesKeepTheirSpot) {
    AddFile("t/float", "FloatingText: {clearance: [1, 0.5], window: 0.4}");
    const Ref<SceneObject> text = Data<SceneObject>("t/float");
    const auto rise = [&](Vec2 spot) { return Pool::Spawn(text, nullptr, {spot, 0})->Position(); };
    const Vec2 first = rise({0, 0});
    // Too close to the first text, so it moves up to 0 + 0.5 while x stays as asked. The third
    // goes on top of that at 0.5 + 0.5 = 1, and the one at x = 3 is clear of them.
    const Vec2 second = rise({0.2f, 0.1f});
    const Vec2 third = rise({-0.1f, 0});
    const Vec2 aside = rise({3, 0});
    EXPECT_EQ(first, Vec2(0, 0));
    EXPECT_EQ(second, Vec2(0.2f, 0.5f));
    EXPECT_EQ(third, Vec2(-0.1f, 1));
    EXPECT_EQ(aside, Vec2(3, 0));

    // Waits longer than the window of 0.4, after which earlier texts no longer push new ones up.
    RunFor(0.5f);
    EXPECT_EQ(rise({0, 0}), Vec2(0, 0)) << "the others have moved on";
}

TEST_F(WidgetsTest, ADragIsNoTapAndStillScrollsTheListAround) {
    LoadScene(R"(
List:
  Canvas: {space: Screen}
  ScrollView: {content: ./Row, inertia: false}
  children:
    Row: {size: [1080, 4000], TapButton: {}})");
    int taps = 0;
    At<TapButton>("List/Row").onTap.Add(&At("List"), [&] { ++taps; });
    // Ends exactly where it began, so comparing only press and release points would mistake it for
    // a tap.
    Stroke({{200, 0}, {0, 0}});
    Stroke({{0, 100}, {0, 300}});
    EXPECT_EQ(taps, 0);
    EXPECT_GT(At("List/Row").AnchoredPosition().y, 100);
    // A shift of two pixels each way still counts as a tap.
    Stroke({{2, 2}});
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, ABadgeStaysUntilItsButtonIsClicked) {
    const auto showsAtStart = [&] {
        LoadScene("Shop: {Button: {}, Notif: {GUID: shop, root: ./Dot, button: .}, children: {Dot: {}}}");
        Frames();
        return At("Shop/Dot").IsActive();
    };
    EXPECT_FALSE(showsAtStart());
    At<Notif>("Shop").Notify();
    // The scene is loaded again, so the badge can only come from what Notify saved under the GUID.
    EXPECT_TRUE(showsAtStart());
    At<Button>("Shop").Click();
    EXPECT_FALSE(At("Shop/Dot").IsActive());
    EXPECT_EQ(Prefs::FindInt("NOTIFICATION_shop"), 0);
}

TEST_F(WidgetsTest, ALimitedViewStaysHiddenAtItsLimitUntilReset) {
    LoadScene("Offer: {LimitedView: {GUID: offer_uses, limit: 2}}");
    LimitedView& view = At<LimitedView>("Offer");
    view.Increase();
    EXPECT_TRUE(At("Offer").IsActive());
    view.Increase();
    EXPECT_FALSE(At("Offer").IsActive());
    EXPECT_EQ(Prefs::GetInt("offer_uses"), 2);

    // Activation is undone within the call, with no frame in between, because the saved count is
    // still at the limit.
    At("Offer").SetActive(true);
    EXPECT_FALSE(At("Offer").IsActive());
    view.Reset();
    At("Offer").SetActive(true);
    EXPECT_TRUE(At("Offer").IsActive());
}

TEST_F(WidgetsTest, StepsFillExactlyUpToANode) {
    for (int nodes = 1; nodes <= 12; ++nodes) {
        Restart();
        Steps& bar = LoadSteps(nodes);
        for (int reached = 0; reached <= nodes; ++reached) {
            bar.FillByNodePercentage(static_cast<float>(reached) / nodes, 0);
            // With n nodes there are n - 1 transitions between them, 2n - 1 fills in all. Reaching
            // r nodes fills those r and the r - 1 transitions between them: 2 of 3 nodes gives 1,
            // 1, 1, 0, 0. Reaching none would give -1, hence the lower bound of 0.
            std::vector<float> expected(2 * nodes - 1);
            std::fill_n(expected.begin(), std::max(2 * reached - 1, 0), 1);
            // Compared without tolerance, so a share such as 1/3 must not leave a sliver in a
            // neighbouring step.
            EXPECT_EQ(Fills(), expected) << reached << " of " << nodes;
        }
    }
}

TEST_F(WidgetsTest, StepsFillInTurnAndComeBackEmptyFromThePool) {
    Steps& bar = LoadSteps(2);
    int completions = 0;
    At<Step>("Bar/step").onComplete.Add(&bar, [&] { ++completions; });
    bar.Fill(1, 1);
    RunFor(0.75f);
    // A step takes one second, and the next starts when it is half full. At 0.75 the first has
    // 0.75, the second 0.75 - 0.5 = 0.25, and the third has not begun.
    EXPECT_THAT(Fills(), ElementsAre(testing::FloatNear(0.75f, 0.03f), testing::FloatNear(0.25f, 0.03f), 0));
    EXPECT_EQ(completions, 0);
    RunFor(0.3f);
    EXPECT_EQ(completions, 1);

    // Clears the bar in the middle of a fill. The two seconds afterwards would expose a fill that
    // still runs on a reused step.
    bar.Clear();
    bar.AddStep(Data<Step>("step"), 2);
    RunFor(2);
    EXPECT_THAT(Fills(), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace Korvane
