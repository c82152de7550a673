/*
 * Starts coroutines on a component and writes down the frame in which each wait ends. Frames last
 * a sixtieth of a second here, so the expected lists can be worked out by hand: 0.1 s is 6 frames.
 * Twice chains two routines, and the handle from StartRoutine lets another routine wait for the
 * whole chain.
 */
#include "engine/core/time.h"
#include "support/scene_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

class Host final : public Component {
public:
    Routine Note(Suspension wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }

    // The second routine begins when the first is done: waits of 0.5 s and 0.1 s in a row end in
    // frames 30 and 36, not 30 and 6.
    Routine Twice(Routine first, Routine second) {
        co_await first;
        co_await second;
    }

    Routine Hide() {
        co_await NextFrame();
        Owner().SetActive(false);
        // Still runs although the host is now inactive, because a step goes on to its next wait.
        frames.push_back(Time::Frame());
    }

    Routine Break() {
        co_await NextFrame();
        Fail("broken");
    }

    Routine Await(RoutineHandle other) {
        co_await other;
        frames.push_back(Time::Frame());
    }

    std::vector<int64_t> frames;
};

class Routines : public SceneTest {
protected:
    Routines() {
        // The type has to be registered before the scene that names it is loaded.
        Register<Host>();
        LoadScene("Host: {Host: {}}");
        host = At<Host>("Host");
    }

    Ref<Host> host;
};

TEST_F(Routines, NestedWaitsLoseNoFrame) {
    host->StartRoutine(host->Twice(host->Note(Until([] { return true; })), host->Note(NextFrame())));
    host->StartRoutine(host->Twice(host->Note(EndOfFrame()), host->Note(EndOfFrame())));
    const RoutineHandle slow = host->StartRoutine(host->Twice(host->Note(Seconds(0.5f)), host->Note(Seconds(0.1f))));
    host->StartRoutine(host->Await(slow));
    RunFor(1);
    EXPECT_THAT(host->frames, ElementsAre(0, 1, 1, 2, 30, 36, 36));
}

TEST_F(Routines, OnlyFrameAndRealWaitsPassAtTimeScaleZero) {
    Time::SetScale(0);
    for (const Suspension& wait : {Seconds(0.1f), NextFixedStep(), NextFrame(), RealSeconds(0.1f)}) {
        host->StartRoutine(host->Note(wait));
    }
    Frames(20);
    Time::SetScale(1);
    Frames(20);
    // Frame 1 is NextFrame and 6 is RealSeconds. The other two wait out the 20 frames at scale
    // zero and then end in 21, the fixed step, and 26, after 6 frames of game time.
    EXPECT_THAT(host->frames, ElementsAre(1, 6, 21, 26));
}

TEST_F(Routines, OneThatDisablesItsOwnHostEndsItsStepAndGoesNoFurther) {
    const RoutineHandle handle = host->StartRoutine(host->Twice(host->Hide(), host->Note(Until([] { return true; }))));
    Frames(2);
    // An inactive host takes no new routines, and switching it on again doesn't resume the old
    // one. Stopping that ended routine is allowed.
    EXPECT_FALSE(host->StartRoutine(host->Note(NextFrame())).IsRunning());
    host->Owner().SetActive(true);
    Frames(2);
    handle.Stop();
    EXPECT_THAT(host->frames, ElementsAre(1));
}

TEST_F(Routines, AFailureEndsItsOwnRoutineOnly) {
    host->StartRoutine(host->Twice(host->Break(), host->Note(NextFrame())));
    host->StartRoutine(host->Note(NextFrame()));
    Frames(3);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(host->frames, ElementsAre(1));
}

TEST_F(Routines, ALongFrameCountsAsATenthOfASecond) {
    runtime->Frame(5);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.1);
}

}  // namespace
