/*
 * Tests how a tutorial runs its steps, saves itself and is cancelled, and how the manager handles
 * the overlay, fingers and text. Scenes are written as YAML with two types of the test's own:
 * Trigger starts or stops a tutorial on demand, and Step writes to a shared log when it is
 * launched and cleared. Most tests fire a trigger, let frames pass and compare the log, so the
 * order of its letters is the order of the calls. The saves lie in a temporary folder that
 * outlives a relaunch, which lets a test come back to a tutorial already done.
 */
#include "game/tutorials/tutorial.h"

#include <map>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/sequencer.h"
#include "game/tutorials/tutorial_manager.h"
#include "support/pointer_test.h"
#include "support/temp_folder.h"

namespace Korvane::Tutorials {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One log for all steps: "a" means that step a was launched, "-a" that it was cleared. A tutorial
// of a and b that runs to its end leaves "ab-a-b".
std::string& Notes() { return PerGame<std::string>(); }

/// Notes its name when it starts and when it is cleared, and lasts `frames`; with `givesUp` it reports that it could
/// not do its work.
struct Step final : IAction {
    void Describe(Fields& f) override {
        f("name", name);
        f("frames", frames);
        f("givesUp", givesUp);
    }
    Routine Launch() override {
        // Written before the first wait, so the name is in the log as soon as the step is
        // launched. With frames at 0 the step would end without waiting at all.
        Notes() += name;
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    }
    void Clear() override { Notes() += "-" + name; }
    bool GaveUp() const override { return givesUp; }

    std::string name;
    int frames = 1;
    bool givesUp = false;
};

/// Fires when the test says so.
struct Trigger final : ILauncher {
    // Keyed by name, so two launchers of the same name would share one entry and the later would
    // replace the earlier. An empty map means that no tutorial is listening.
    static std::map<std::string, Callback>& Armed() { return PerGame<std::map<std::string, Callback>>(); }
    static void Fire(const std::string& name) {
        // Firing a name that is not armed does nothing. The lookup comes first because operator[]
        // would otherwise add an empty callback under that name and make the map look armed.
        if (Armed().contains(name)) Call(Armed()[name]);
    }

    void Describe(Fields& f) override { f("name", name); }
    void Initialize(Callback callback) override { Armed()[name] = std::move(callback); }
    void Clear() override { Armed().erase(name); }

    std::string name;
};

// Tests count on the order of the panel's children: A, B, C and Go have sibling indexes 0 to 3.
// The overlay only dims and lets touches through, while the blocker catches them. Since the
// blocker comes after the overlay, objects lifted into it lie above the dimming.
constexpr std::string_view Overlay = R"(
Canvas:
  Canvas: {space: Screen}
  children:
    Panel:
      anchor: fill
      children:
        A: {position: [100, 200], size: 50}
        B: {position: [-100, 0], size: 50}
        C: {size: 50}
        Go: {position: [0, -400], size: [300, 120], Image: {}, Button: {}}
    Tutorial:
      anchor: fill
      TutorialManager:
        root: ./Root
        raycastBlocker: ./Blocker
        overlay: ./Overlay
        clickFinger: ./Root/Click
        showFinger: ./Root/Show
        idleFinger: ./Root/Idle
        textArea: ./Root/Text
        textBackground: ./Root/Text
      children:
        Overlay: {active: false, anchor: fill, Image: {catchesTouches: false}}
        Blocker: {active: false, anchor: fill, TouchArea: {}}
        Root:
          anchor: fill
          children:
            Click: {active: false}
            Show: {active: false}
            Idle: {active: false}
            Text:
              active: false
              Image: {catchesTouches: false}
              TextModifier: {Label: ./Label}
              children: {Label: {anchor: fill, Label: {}}}
)";

class TutorialTest : public PointerTest {
protected:
    TutorialTest() { Prepare(); }
    // Members are destroyed after this body but before the base class, so without the reset the
    // runtime would outlive the folder that holds its saves.
    ~TutorialTest() override { runtime.reset(); }

    /// Starts over on the same saves.
    void Relaunch() {
        // The restarted game needs the step types registered and the preferences opened again. The
        // folder is the same one, so whatever was saved is still there.
        Restart();
        Prepare();
    }

    /// The overlay, and tutorials written as `Name: {Tutorial: ...}`.
    void Load(const std::string& tutorials) { LoadScene(std::string(Overlay) + tutorials); }

    // A tutorial's key gets a prefix in the preferences: "intro" is looked up as TUTORIAL_intro,
    // and 1 means done.
    static bool IsSaved(std::string_view key) { return Prefs::GetInt("TUTORIAL_" + std::string(key)) == 1; }
    TutorialManager& Manager() { return At<TutorialManager>("Canvas/Tutorial"); }
    bool IsShown(std::string_view path) { return At(path).IsActive(); }

private:
    void Prepare() {
        Register<Step>();
        Register<Trigger>();
        // ASSERT_TRUE needs a function that returns void, so this cannot move into the
        // constructor.
        ASSERT_TRUE(Prefs::Open(_saves.Path()));
    }

    TempFolder _saves;
};

// Steps a, b and d last one frame each and c lasts three, which leaves time to stop a run while c
// is going.
constexpr std::string_view ThreeSteps = R"(
Intro:
  Tutorial:
    saveKey: intro
    executor: {Trigger: {name: go}}
    canceler: {Trigger: {name: stop}}
    actions: [Step: {name: a}, Step: {name: b}, Step: {name: c, frames: 3}, Step: {name: d}]
)";

TEST_F(TutorialTest, RunsOnceAFrameAStepAndIsNeverSeenAgainOnceDone) {
    Load(std::string(ThreeSteps));
    Tutorial& intro = At<Tutorial>("Intro");
    int completions = 0;
    intro.onComplete().Add(&intro, [&] { ++completions; });

    // The first step is launched inside the call that fires the trigger, before any frame passes.
    Trigger::Fire("go");
    EXPECT_EQ(Notes(), "a");
    EXPECT_EQ(intro.CurrentStep(), 0);
    Frames(10);
    // Steps are cleared together after the last one has ended, not one by one as each finishes.
    // The exchange also empties the log for the next check.
    EXPECT_EQ(std::exchange(Notes(), ""), "abcd-a-b-c-d");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsSaved("intro"));
    EXPECT_THAT(Trigger::Armed(), IsEmpty()) << "a once-only tutorial lets go of its triggers";

    // Calling Execute directly does not get round the rule either: a tutorial already done stays
    // still.
    intro.Execute();
    Frames(10);
    EXPECT_EQ(Notes(), "");

    Relaunch();
    Load(std::string(ThreeSteps));
    Frames();
    // A tutorial saved as done is taken out of the scene altogether, so its launcher is not armed
    // again.
    EXPECT_THAT(PerGame<Scene>().Root().GetAllInChildren<Tutorial>(), IsEmpty());
    EXPECT_THAT(Trigger::Armed(), IsEmpty());
}

TEST_F(TutorialTest, ACancelledRunStopsClearsEveryStepAndStartsOverNextTime) {
    Load(std::string(ThreeSteps));
    int completions = 0;
    At<Tutorial>("Intro").onComplete().Add(&At("Intro"), [&] { ++completions; });

    Trigger::Fire("go");
    Frames(3);
    EXPECT_EQ(At<Tutorial>("Intro").CurrentStep(), 2);
    // At this point a and b are done and c is under way. The stop clears all four, so the log
    // gains "-d" although d was never launched.
    Trigger::Fire("stop");
    Frames(10);
    EXPECT_EQ(std::exchange(Notes(), ""), "abc-a-b-c-d");
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(IsSaved("intro"));

    // The trigger is still armed after a cancel, and the new run begins at a and not at the step
    // where it stopped.
    Trigger::Fire("go");
    Frames(10);
    EXPECT_EQ(Notes(), "abcd-a-b-c-d");
    EXPECT_EQ(completions, 1);
}

// The steps after one that gave up would tell of what it did not do.
TEST_F(TutorialTest, AStepThatGivesUpEndsTheRunAsDoneWithoutCompletingIt) {
    Load(R"(
Intro:
  Tutorial:
    saveKey: intro
    executor: {Trigger: {name: go}}
    actions: [Step: {name: a}, Step: {name: b, givesUp: true}, Step: {name: c}]
)");
    int completions = 0;
    At<Tutorial>("Intro").onComplete().Add(&At("Intro"), [&] { ++completions; });
    Trigger::Fire("go");
    Frames(10);
    // c is cleared but was never launched. The tutorial still counts as done: it is saved and its
    // trigger is released, only the completion event is held back.
    EXPECT_EQ(Notes(), "ab-a-b-c");
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsSaved("intro"));
    EXPECT_THAT(Trigger::Armed(), IsEmpty());
}

TEST_F(TutorialTest, OneThatMayRunAgainIsSavedAndKeepsItsTrigger) {
    Load(R"(
Again:
  Tutorial: {saveKey: again, isExecutableOnlyOnce: false, executor: {Trigger: {name: go}}, actions: [Step: {name: a}]}
)");
    for (int run = 0; run < 2; ++run) {
        Trigger::Fire("go");
        Frames(3);
    }
    // Two full runs of "a-a" in a row. Being saved does not stop this one, since
    // isExecutableOnlyOnce is false.
    EXPECT_EQ(Notes(), "a-aa-a");
    EXPECT_TRUE(IsSaved("again"));
}

TEST_F(TutorialTest, AChainedTutorialStartsInTheCallThatEndsTheOtherOrNeverOnceItIsGone) {
    constexpr std::string_view Chain = R"(
First:
  Tutorial: {saveKey: first, executor: {Trigger: {name: go}}, actions: [Step: {name: a}]}
Second:
  Tutorial: {saveKey: second, executor: {OnTutorialLauncher: {type: Complete, other: /First}}, actions: [Step: {name: b}]}
Beside:
  Tutorial: {saveKey: beside, executor: {OnTutorialLauncher: {type: Start, other: /First}}, actions: [Step: {name: c}]}
)";
    Load(std::string(Chain));
    Trigger::Fire("go");
    // The start is announced before the first step is launched, which is why c stands ahead of a
    // in the log.
    EXPECT_EQ(Notes(), "ca") << "the one beside began as the first started";
    Frames();
    // One frame ends both running tutorials. Beside clears c, then First clears a and reports its
    // completion, and b is launched within that same call.
    EXPECT_EQ(Notes(), "ca-c-ab") << "the second one began as the first ended";
    Frames(3);

    // Only the second runs again: the first is done and gone.
    Prefs::Delete("TUTORIAL_second");
    Frames();
    Relaunch();
    Notes().clear();
    Load(std::string(Chain));
    Frames(3);
    // First was saved, so it is gone after the relaunch and can no longer report a completion.
    // Second waits for it without starting, yet stays in the scene.
    EXPECT_EQ(Notes(), "");
    EXPECT_TRUE(At<Tutorial>("Second").IsLive());
}

TEST_F(TutorialTest, LiftedObjectsGoBackOnceToWhereTheyWereAndDestroyedOnesAreSkipped) {
    Load("");
    SceneObject& panel = At("Canvas/Panel");
    SceneObject& a = At("Canvas/Panel/A");
    SceneObject& b = At("Canvas/Panel/B");
    SceneObject& c = At("Canvas/Panel/C");
    // Taken before the lift, to show that the new parent does not move the object on screen.
    const Vec2 aWorld = a.Position();

    TutorialManager::Highlight(true, {a, b});
    EXPECT_TRUE(IsShown("Canvas/Tutorial/Overlay"));
    EXPECT_TRUE(IsShown("Canvas/Tutorial/Blocker"));
    EXPECT_EQ(a.Parent(), &At("Canvas/Tutorial/Blocker"));
    EXPECT_EQ(a.Position(), aWorld);

    // A second highlight first puts back what the earlier one lifted. False leaves out the
    // dimming, but the blocker stays up for the newly lifted c.
    TutorialManager::Highlight(false, {c});
    EXPECT_FALSE(IsShown("Canvas/Tutorial/Overlay"));
    EXPECT_TRUE(IsShown("Canvas/Tutorial/Blocker"));
    EXPECT_EQ(a.Parent(), &panel);
    EXPECT_EQ(a.SiblingIndex(), 0);
    // Both are back at their old indexes, 0 and 1; were they merely appended to the panel, they
    // would come after C and Go.
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_EQ(a.LocalPosition(), Vec2(100, 200));
    EXPECT_EQ(c.Parent(), &At("Canvas/Tutorial/Blocker"));

    TutorialManager::HideOverlay();
    EXPECT_EQ(c.SiblingIndex(), 2);
    EXPECT_FALSE(IsShown("Canvas/Tutorial/Blocker"));

    // What was put back stays wherever it goes next.
    c.SetParent(&At("Canvas"));
    // Nothing is lifted any more, so this call must not pull c back to the panel it once came
    // from.
    TutorialManager::HideOverlay();
    EXPECT_EQ(c.Parent(), &At("Canvas"));

    TutorialManager::Highlight(true, {a, b});
    // Destroyed while still lifted: putting things back has to pass over a and still return b.
    a.Destroy();
    TutorialManager::HideOverlay();
    EXPECT_EQ(b.Parent(), &panel);
    Frames();
    EXPECT_THAT(Manager().Lifted(), IsEmpty());
}

TEST_F(TutorialTest, FingersShowOneByOneAndHideTogether) {
    Load("");
    SceneObject& panel = At("Canvas/Panel");
    // Without a parent the finger stays under the manager's root and its position is taken as a
    // world position. With one, as in the next call, it moves under that object and the position
    // is local to it.
    TutorialManager::ShowFinger(TutorialManager::FingerType::Show, {300, 400}, 90, nullptr);
    TutorialManager::ShowFinger(TutorialManager::FingerType::Click, {10, 20}, 0, panel);
    EXPECT_TRUE(IsShown("Canvas/Tutorial/Root/Show"));
    EXPECT_EQ(At("Canvas/Tutorial/Root/Show").Position(), Vec2(300, 400));
    EXPECT_EQ(At("Canvas/Tutorial/Root/Show").Rotation(), 90);
    SceneObject& click = *Manager().GetFinger(TutorialManager::FingerType::Click);
    EXPECT_EQ(click.Parent(), &panel);
    EXPECT_EQ(click.LocalPosition(), Vec2(10, 20));

    TutorialManager::HideFinger();
    EXPECT_FALSE(click.IsActiveSelf());
    EXPECT_FALSE(IsShown("Canvas/Tutorial/Root/Show"));
    // Hiding also brings a finger home, so it does not stay behind in the panel it was shown on.
    EXPECT_EQ(click.Parent(), &At("Canvas/Tutorial/Root"));
}

TEST_F(TutorialTest, ALaterTextKillsThePendingAutoHide) {
    Load("");
    TutorialManager::TextStyle style{.autoSizing = true, .textBoxSize = {600, 200}, .fontSize = {30, 60}};
    // The last argument is the time until the text hides by itself, here 3 seconds; the -1 used
    // further down keeps it up.
    TutorialManager::ShowText("Grab a sword", style, nullptr, {0, 300}, 0, 3);
    SceneObject& box = Manager().TextBox();
    EXPECT_TRUE(box.IsActive());
    EXPECT_EQ(box.Size(), Vec2(600, 200));
    EXPECT_EQ(box.AnchoredPosition(), Vec2(0, 300));
    EXPECT_EQ(At<Label>("Canvas/Tutorial/Root/Text/Label").Text(), "Grab a sword");

    // Game time stands still from here on, so only a timer on real time can hide the box after the
    // 3 seconds.
    Time::SetScale(0);
    RunFor(3.1f);
    EXPECT_FALSE(box.IsActive()) << "on real time";

    TutorialManager::ShowText("First", style, nullptr, {}, 0, 3);
    RunFor(1);
    style.withBackground = false;
    TutorialManager::ShowText("Second", style, nullptr, {}, 0, -1);
    // The first text would have hidden the box 3 seconds after it was shown, and this runs well
    // past that. The box stays only if the second text dropped the earlier timer.
    RunFor(5);
    EXPECT_TRUE(box.IsActive());
    EXPECT_FALSE(box.Get<Image>()->IsEnabled());
    EXPECT_EQ(At<Label>("Canvas/Tutorial/Root/Text/Label").Text(), "Second");
}

TEST_F(TutorialTest, AButtonLiftedAboveTheOverlayEndsTheWaitAndGoesBack) {
    Load(R"(
Press:
  Tutorial:
    saveKey: press
    executor: {Trigger: {name: go}}
    actions: [Highlight: {objects: [/Canvas/Panel/Go]}, WaitForButton: {button: /Canvas/Panel/Go}, HideOverlay]
)");
    SceneObject& button = At("Canvas/Panel/Go");
    const Vec2 go = CentreOf("Canvas/Panel/Go");
    const Vec2 a = CentreOf("Canvas/Panel/A");
    // Highlight takes one frame, so after two the run waits for the button at index 1 with the
    // button already lifted.
    Trigger::Fire("go");
    Frames(2);
    EXPECT_EQ(button.Parent(), &At("Canvas/Tutorial/Blocker"));
    Tap(a);
    // The button is 120 high, so a point 200 above its centre lies outside it and hits the
    // blocker.
    Tap(go + Vec2(0, 200));
    EXPECT_EQ(At<Tutorial>("Press").CurrentStep(), 1) << "the blocker took those";

    Tap(go);
    Frames(3);
    EXPECT_FALSE(At<Tutorial>("Press").IsRunning());
    EXPECT_EQ(button.Parent(), &At("Canvas/Panel"));
    // HideOverlay returns the button to the last place in the panel, index 3.
    EXPECT_EQ(button.SiblingIndex(), 3);
    EXPECT_FALSE(IsShown("Canvas/Tutorial/Blocker"));
}

TEST_F(TutorialTest, StepsThatChangeTheSceneUndoItAtTheEndWhenAsked) {
    Load(R"(
Sequence: {Sequencer: {sequence: [Step: {name: s, frames: 100}]}}
Change:
  Tutorial:
    saveKey: change
    executor: {Trigger: {name: go}}
    canceler: {Trigger: {name: stop}}
    actions:
      - BlockImageRaycastTarget: {image: /Canvas/Panel/Go}
      - SetComponent: {components: [/Canvas/Panel/Go:Button], value: false, reverseOnClear: true}
      - SiblingIndex: {targetObject: /Canvas/Panel/A, type: SetAsLastSibling}
      - PlaySequence: {sequencer: /Sequence}
      - Step: {name: a, frames: 100}
      - SetActive: {objects: [/Canvas/Panel/B], value: true, reverseOnClear: true}
)");
    int sequences = 0;
    At<Sequencer>("Sequence").onComplete().Add(&At("Sequence"), [&] { ++sequences; });
    Trigger::Fire("go");
    // The first four steps pass and the run is held by a, which lasts 100 frames. PlaySequence
    // does not wait for its sequence, so s is noted just before a.
    Frames(6);
    EXPECT_FALSE(At<Image>("Canvas/Panel/Go").catchesTouches);
    EXPECT_FALSE(At<Button>("Canvas/Panel/Go").IsEnabled());
    EXPECT_EQ(At("Canvas/Panel/A").SiblingIndex(), 3);
    EXPECT_EQ(Notes(), "sa") << "the sequence goes on beside";

    Trigger::Fire("stop");
    EXPECT_TRUE(At<Image>("Canvas/Panel/Go").catchesTouches);
    EXPECT_TRUE(At<Button>("Canvas/Panel/Go").IsEnabled());
    // The sequence had most of its 100 frames to go: clearing the step finishes it at once and its
    // completion is still reported.
    EXPECT_EQ(sequences, 1);
    // The step would have set B active, so its undo sets it inactive, although B was active from
    // the start.
    EXPECT_FALSE(At("Canvas/Panel/B").IsActiveSelf()) << "undone, though it never ran";
}

TEST_F(TutorialTest, WaitsCountTheirOwnClocks) {
    Load(R"(
Waits:
  Tutorial:
    saveKey: waits
    executor: {Trigger: {name: go}}
    actions:
      - WaitOrSkip: {time: 2, button: /Canvas/Panel/Go}
      - Step: {name: a}
      - Delay: {type: RealTime, time: 1}
      - Step: {name: b}
      - WaitForTouch
      - Step: {name: c}
      - WaitOrTouch: {time: 0}
      - Step: {name: d}
)");
    Time::SetScale(0.5f);
    Trigger::Fire("go");
    // At half speed the 2 seconds of game time take 4 real ones: at 3.9 the wait still holds, at
    // 4.1 it is over.
    RunFor(3.9f);
    EXPECT_EQ(Notes(), "") << "two seconds of game time at half speed";
    RunFor(0.2f);
    EXPECT_EQ(Notes(), "a");

    // With game time stopped, the next Delay can only end because it counts real time.
    Time::SetScale(0);
    RunFor(1.1f);
    EXPECT_EQ(Notes(), "ab");
    // Touching down is enough to end WaitForTouch, as the finger is lifted only after the check.
    // The WaitOrTouch that follows has a time of 0 and needs no second touch, so d and the
    // clearing come within the same two frames.
    Down(CentreOf("Canvas/Panel/A"));
    Frames(2);
    EXPECT_EQ(Notes(), "abcd-a-b-c-d");
    Up();
}

}  // namespace
}  // namespace Korvane::Tutorials
