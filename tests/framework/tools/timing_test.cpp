/*
 * Drives the time-based helpers with hand-fed time steps or simulated seconds, and checks scaling
 * curves as plain functions. Slow motion is judged by the global time scale it leaves behind, the
 * sequencer by a shared string that its steps append to.
 */
#include "engine/core/time.h"
#include "framework/tools/scaling.h"
#include "framework/tools/sequencer.h"
#include "framework/tools/slow_motion.h"
#include "framework/tools/timer.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

TEST(TimerTest, CompletesOnceForEachStart) {
    Timer timer;
    timer.Start(0.2f);
    timer.Update(0.3f);
    // The timer compares as its remaining time, 0.2 - 0.3 = -0.1. No callback is set yet, so
    // running out must work without one.
    EXPECT_TRUE(timer < 0);

    int completions = 0;
    timer.onComplete = [&] { ++completions; };
    timer.Duration = 2;
    timer.Start();
    // Five seconds pass on a two-second timer, yet only the step that crosses zero may report. The
    // cancelled start adds nothing.
    for (int i = 0; i < 5; ++i) timer.Update(1);
    timer.Start();
    timer.Cancel();
    timer.Update(5);
    EXPECT_EQ(completions, 1);
}

using SlowMotionTest = SceneTest;

TEST_F(SlowMotionTest, ASecondOneTakesOverAndRestoresTheScaleFromBeforeBoth) {
    std::string ended;
    Time::SetScale(2);
    SlowMotion::Begin(0.35f, 0.35f, [&] { ended += "first"; });
    RunFor(0.1f);
    SlowMotion::Begin(0.35f, 0.5f, [&] { ended += "second"; });
    // The first would end at 0.35, inside this wait, but its end is dropped. The second runs from
    // 0.1 to 0.45, so it still holds at 0.4 and is over at 0.5.
    RunFor(0.3f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    RunFor(0.1f);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(ended, "second");
}

TEST_F(SlowMotionTest, AScaleSetBySomeoneElseStands) {
    for (const bool beginsAgain : {false, true}) {
        Time::SetScale(1);
        SlowMotion::Begin(0.35f, 0.35f);
        Time::SetScale(0);
        // Beginning again must not overwrite the foreign 0 with a slow scale, nor bring back 1 at
        // the end.
        if (beginsAgain) SlowMotion::Begin(0.35f, 0.35f);
        RunFor(1);
        EXPECT_EQ(Time::Scale(), 0);
    }
    Time::SetScale(3);
    SlowMotion::End();
    EXPECT_EQ(Time::Scale(), 3);
}

// Logs its name on launch and "-name" on clearing, so one string records the order of both.
struct Note final : IAction {
    void Describe(Fields& f) override { f("name", name); }
    Routine Launch() override {
        PerGame<std::string>() += name;
        co_return;
    }
    void Clear() override { PerGame<std::string>() += "-" + name; }

    std::string name;
};

using SequencerTest = SceneTest;

TEST_F(SequencerTest, RunsAStepAFrameAndClearsThemAllWhenItEndsOrIsCancelled) {
    Register<Note>();
    LoadScene("Steps: {Sequencer: {sequence: [Note: {name: a}, Note: {name: b}, Note: {name: c}]}}");
    Sequencer& sequencer = At<Sequencer>("Steps");
    std::string& notes = PerGame<std::string>();
    sequencer.onComplete().Add(&sequencer, [&] { notes += "!"; });

    sequencer.Execute();
    // A second Execute during a run is ignored; otherwise letters would appear twice.
    sequencer.Execute();
    Frames(5);
    EXPECT_EQ(std::exchange(notes, ""), "abc-a-b-c!");

    sequencer.Execute();
    Frames();
    sequencer.Cancel();
    Frames(5);
    // Cancelling after one frame stops before c launches, yet c is cleared too and completion is
    // still announced.
    EXPECT_EQ(notes, "ab-a-b-c!");
}

TEST(ScalingTest, EachCurveGivesItsValues) {
    EXPECT_EQ(FlatScaling(7).Get(3), 7);
    EXPECT_EQ(LinearScaling(100, 25).Get(4), 200);
    EXPECT_EQ(LevelLinearScaling(10, 5).Get(2), 17);
    EXPECT_EQ(ExpoScaling(10, 0.5, true).Get(1), 15);
    EXPECT_EQ(ExpoScaling(10, 0.5, true).Get(2), 22);
    // Each value comes from the unrounded power: 10 * 1.5^3 = 33.75 gives 34, while building on
    // the rounded 22 would give 33. The tie 22.5 goes to the even 22.
    EXPECT_EQ(ExpoScaling(10, 0.5, true).Get(3), 34);
    EXPECT_EQ(ExpoScaling(10, 0.5).Get(2), 22.5);
    EXPECT_EQ(CurvedScaling(Curve({{0, 10}, {2, 20}})).Get(1), 15);
    EXPECT_EQ(CurvedScaling(Curve({{0, 10}, {2, 20}})).Get(3), 20);
    EXPECT_EQ(DefinedScaling({1, 2, 4}).Get(7), 4);
}

}  // namespace
