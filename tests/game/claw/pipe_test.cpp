/*
 * Sends five plain riders through a pipe and checks when each one enters, rolls, waits and leaves.
 * The riders lie in the pipe's trigger from the start; each hands itself over through the callback
 * it is given on entering, and from then on only counts or notes the pipe's calls.
 */
#include "game/claw/pipe.h"

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "support/scene_test.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

struct Rider : Component, IPipeUser {
    SceneObject& Transform() override { return Owner(); }
    void OnEnter(Pipe&, const AddCallback& onAdd) override {
        ++entries;
        Owner().Get<Body>()->SetType(BodyType::Kinematic);
        onAdd(this);
    }
    void OnStartMoving() override {}
    void Stop() override { isRolling = false; }
    void Move() override { isRolling = true; }
    void OnExit() override { ++exits; }

    int entries = 0;
    int exits = 0;
    bool isRolling = false;
};

class PipeTest : public SceneTest {
protected:
    /// Five riders lie in the trigger of a pipe at (10, 0).
    void Load(const std::string& fields) {
        Register<Rider>();
        AddFile("rider", "{Body: {}, CircleCollider: {radius: 0.1}, Rider: {}}");
        LoadScene("Pipe: {position: [10, 0], BoxCollider: {trigger: true, size: 8}, Pipe: {timeBetweenPoints: 0.1, " +
                  fields + "}}");
        pipe = At<Pipe>("Pipe");
        for (int i = 0; i < 5; ++i) riders.push_back(Instantiate(Data<Rider>("rider"), nullptr, {Vec2{8.0f + i, 2}}));
    }

    // The member pointer picks the counter to read. Results follow the order of spawning, which is
    // from x 8 to x 12.
    std::vector<int> Each(int Rider::*count) const {
        std::vector<int> counts;
        for (Rider* rider : riders) counts.push_back(rider->*count);
        return counts;
    }

    Ref<Pipe> pipe;
    std::vector<Ref<Rider>> riders;
};

// Path points are relative to the pipe at (10, 0), so [1, -1] means (11, -1). Once the first rider
// has left, the next three stand on the three points, last point first, and the fifth is still at
// x 12, where it was spawned.
TEST_F(PipeTest, RidersCloseUpBehindAPausedExitAndLeaveOneByOne) {
    Load("pauseOnExit: true, path: [[0, 0], [0, -1], [1, -1]]");
    RunFor(0.25f);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_TRUE(riders[0]->isRolling);

    RunFor(2);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_EQ(riders[1]->Owner().Position(), (Vec2{11, -1}));
    EXPECT_EQ(riders[2]->Owner().Position(), (Vec2{10, -1}));
    EXPECT_EQ(riders[3]->Owner().Position(), (Vec2{10, 0}));
    EXPECT_NEAR(riders[4]->Owner().Position().x, 12, 0.01f) << "the queue waits where it entered";
    EXPECT_FALSE(riders[1]->isRolling || riders[2]->isRolling || riders[3]->isRolling);

    // Lifting the pause lets the next rider out at once, and its exit pauses the pipe again, so
    // two more seconds release nobody.
    pipe->SetPause(false);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(1, 1, 0, 0, 0));
    RunFor(2);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(1, 1, 0, 0, 0));
    EXPECT_THAT(Each(&Rider::entries), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(PipeTest, APipeOfOnePointLetsItsWholeQueueThrough) {
    Load("path: [[0, 0]]");
    RunFor(1);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(1, 1, 1, 1, 1));
}

// Frames go on at time scale 0, but riders do not advance. Clear then makes the pipe forget them,
// so normal time brings no exits either.
TEST_F(PipeTest, NobodyLeavesWhileTimeStandsOrOnceItIsCleared) {
    Load("path: [[0, 0], [0, -1]]");
    Frames(3);
    Time::SetScale(0);
    RunFor(1);
    pipe->Clear();
    Time::SetScale(1);
    RunFor(1);
    EXPECT_THAT(Each(&Rider::exits), ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace Korvane
