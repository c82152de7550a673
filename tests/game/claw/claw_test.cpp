/*
 * Runs claws through their life in the simulated machine: spawning, queueing, steering by finger,
 * descending and being despawned. The manager announces the main claw, the fixture then has the
 * sequencer play its steps, and the end of those steps despawns the claw so that the next one can
 * take over. Positions are checked in world units while fingers move in pixels, at 120 pixels to
 * the unit. Simulated waits give a claw time to reach its starting point before it is steered.
 */
#include "game/claw/claw.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/ui/group.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_sequencer.h"
#include "game/claw/claw_spawner.h"
#include "game/hud/cta_view.h"
#include "game/run/player_input.h"
#include "support/pointer_test.h"

namespace Korvane {
namespace {

/// The game's crane and claw over an empty tank. Each main claw plays the steps and is then despawned.
class ClawTest : public PointerTest {
protected:
    // The given text is placed inside the crane's entry and overrides its template; left empty,
    // the crane stays as the game has it.
    void Load(const std::string& craneChanges = "") {
        LoadScene(R"(
States: {GameStateMachine: {}}
Claws: managers/claws
Tank: machine/tank
Canvas: {Canvas: {space: Screen}, children: {PlayArea: {anchor: fill, PlayerInput: {}}}}
Crane:
  extends: machine/crane
  )" + craneChanges);
        manager = At<ClawManager>("Claws");
        spawner = At<ClawSpawner>("Crane");
        sequencer = At<Sequencers::ClawSequencer>("Crane");
        // Must be connected before the first spawn, or that claw would become the main one without
        // being played. The claw is captured by value because the inner callback runs long after
        // this one returns.
        manager->onMainClawChanged.Add(manager.Get(), [this](Ref<Claw> claw) {
            sequencer->Play(claw, [this, claw] {
                ++played;
                spawner->Despawn(claw);
            });
        });
    }

    Ref<Claw> Spawn() { return spawner->Spawn(Data<Claw>("claws/standard")); }

    // The head hangs below the motor and swings, so its position lags behind the one being
    // steered.
    static Vec2 HeadOf(Ref<Claw> claw) { return claw->Owner().Find("Head")->Position(); }

    Ref<ClawManager> manager;
    Ref<ClawSpawner> spawner;
    Ref<Sequencers::ClawSequencer> sequencer;
    int played = 0;
};

TEST_F(ClawTest, ClawsQueueOutOfSightAndPlayInTurn) {
    Load("ClawSpawner: {distanceOffset: 1}");
    int changes = 0;
    manager->onClawsCountChanged.Add(manager.Get(), [&] { ++changes; });
    const Ref<Claw> claws[] = {Spawn(), Spawn(), Spawn()};
    EXPECT_EQ(changes, 3);
    // The third claw waits two places behind the first, at one unit each.
    EXPECT_FLOAT_EQ(claws[2]->Motor().Position().x, claws[0]->Motor().Position().x - 2);

    for (const Ref<Claw>& claw : claws) {
        RunFor(1.5f);
        EXPECT_EQ(manager->CurrentClaw(), claw);
        EXPECT_TRUE(sequencer->IsSteering());
        // Waiting claws must leave this circle empty, or they would block items on the way out.
        EXPECT_THAT(Physics::OverlapCircle({-3.2f, 4}, 0.9f), testing::IsEmpty()) << "the way to the outlet is free";
        // The tap ends the steering. Six seconds cover the remaining steps, after which the
        // reference to the despawned claw is false.
        Tap({540, 1200});
        RunFor(6);
        EXPECT_FALSE(claw);
    }
    EXPECT_EQ(played, 3);
    // Three spawns and three despawns.
    EXPECT_EQ(changes, 6);
}

TEST_F(ClawTest, TheClawFollowsTheFingerOneToOneAndSurvivesAnyShaking) {
    Load();
    const Ref<Claw> claw = Spawn();
    RunFor(1.5f);
    const Vec2 start = claw->Motor().Position();
    const Vec2 rest = HeadOf(claw);
    Down({540, 1200});
    Slide({-180, 300}, 7);
    RunFor(0.5f);
    // 180 pixels to the left are 1.5 units. The 300 pixels of vertical movement must have no
    // effect.
    EXPECT_NEAR(Distance(claw->Motor().Position(), start + Vec2{-1.5f, 0}), 0, 1e-3f);
    EXPECT_NEAR(Distance(HeadOf(claw), rest + Vec2{-1.5f, 0}), 0, 0.03f);

    // The count is odd, so the last slide goes right. Its 700 pixels exceed the space available,
    // which leaves the claw at the right limit.
    for (int i = 0; i < 41; ++i) {
        Slide({i % 2 ? -700.0f : 700.0f, 0}, 1 + i % 3);
        ASSERT_LT(Distance(HeadOf(claw), claw->Motor().Position()), 3.5f);
    }
    RunFor(1);
    EXPECT_NEAR(Distance(HeadOf(claw), rest + Vec2{2.2f, 0}), 0, 0.03f) << "at the right limit, and at rest";
}

TEST_F(ClawTest, AFlickGoesAsFarAsTheFingerAtTheClawsTopSpeedEvenWhenLetGo) {
    Load();
    const Ref<Claw> claw = Spawn();
    RunFor(1.5f);
    const Vec2 start = claw->Motor().Position();
    Down({540, 1200});
    // 240 pixels are 2 units. At 8 units a second that takes a quarter of a second, so the claw is
    // still on its way when the finger lifts after two frames.
    Slide({-240, 0}, 2);
    Up();
    EXPECT_FALSE(sequencer->IsSteering());
    float fastest = 0;
    // Runs until the height changes, which marks the start of the descent. Distance per frame
    // times 60 gives the speed in units a second.
    for (Vec2 last = claw->Motor().Position(); claw->Motor().Position().y == start.y;) {
        Frames();
        fastest = std::max(fastest, Distance(claw->Motor().Position(), last) * 60);
        last = claw->Motor().Position();
        ASSERT_LT(fastest, 8.01f);
        if (claw->Motor().Position().y != start.y) break;
        ASSERT_GT(claw->Motor().Position().x, start.x - 2.001f) << "nor does it overshoot";
    }
    EXPECT_NEAR(fastest, 8, 0.01f);
    EXPECT_NEAR(claw->Motor().Position().x, start.x - 2, 1e-3f) << "the descent waits until the claw is there";

    // Limits this wide cannot be what halts the claw, so only Stop can explain that it stays put.
    claw->SetHorizontalLimits({-100, 100});
    claw->SetMoveForce({6000, 0});
    Frames();
    claw->Stop();
    const Vec2 stopped = claw->Motor().Position();
    RunFor(0.5f);
    EXPECT_EQ(claw->Motor().Position().x, stopped.x) << "a stop forgets the rest of the way";
}

TEST_F(ClawTest, TheDescentEndsAtTheLimitOrAtTheFirstItem) {
    // The high multiplier brings the claw to the start almost at once. The final wait of 9 seconds
    // keeps it hanging where the descent ended, long enough to be measured.
    Load(
        "ClawSequencer: {sequences: [MoveToPoint: {point: $Start, speedMultiplier: 99}, Wait: {timer: 1}, "
        "MoveDown: {center: $Start, limit: -3}, Wait: {timer: 9}]}");
    const Vec2 start = At("Crane/Start").Position();
    const Ref<Claw> free = Spawn();
    RunFor(3);
    EXPECT_EQ(free->Motor().Position(), (start - Vec2{0, 3}));

    spawner->Reset();
    AddFile("item", "CircleCollider: {layer: Item, radius: 0.1}");
    // The item lies straight below the start at height 2, so the claw meets it before its limit.
    // The motor then stops about 1.7 units higher.
    Instantiate(Data<SceneObject>("item"), nullptr, {Vec2{start.x, 2}});
    const Ref<Claw> stopped = Spawn();
    RunFor(3);
    EXPECT_NEAR(stopped->Motor().Position().y, 3.7f, 0.15f);
}

TEST_F(ClawTest, RemovingClawsSkipsThoseAlreadyGoneAndStopsThePlayingOne) {
    Load();
    // With no claw present this must do nothing.
    manager->DespawnClaw();
    const Ref<Claw> claws[] = {Spawn(), Spawn(), Spawn()};
    RunFor(1.5f);
    manager->DespawnClaw();
    // Called twice within one frame, before the first claw is really gone. It has to choose
    // another claw, which the drop from 3 to 1 after the frame confirms.
    manager->DespawnClaw();
    EXPECT_EQ(manager->ClawAmount(), 3);
    Frames();
    EXPECT_EQ(manager->ClawAmount(), 1);
    EXPECT_EQ(manager->CurrentClaw(), claws[0]);
    EXPECT_TRUE(sequencer->IsSteering());

    manager->DespawnClaw();
    EXPECT_FALSE(manager->HasClawLeft());
    EXPECT_FALSE(sequencer->IsSteering());
    // A listener left behind would let the drag below steer a claw that has been removed.
    EXPECT_FALSE(PlayerInput::onInputChanged().HasListeners());
    Drag({540, 1200}, {100, 0});
    RunFor(6);
    // Stopping a sequence does not run its completion callback.
    EXPECT_EQ(played, 0);
}

TEST_F(ClawTest, TheHintComesAfterAWhileGoesAtATouchAndIsLockedBetweenClaws) {
    Load();
    AddFile("hint",
            "{Group: {alpha: 0}, CTAView: {canvasGroup: ., label: ./Label, hint: steering_hint}, children: {Label: "
            "{Label: {}}}}");
    const Ref<CTAView> hint = Instantiate(Data<CTAView>("hint"), &At("Canvas"));
    const Ref<Group> group = hint->Owner().Get<Group>();
    Spawn();
    // Still hidden after 3 seconds and visible by 5, so the delay ends in between.
    RunFor(3);
    EXPECT_EQ(group->Alpha(), 0);
    RunFor(2);
    EXPECT_EQ(group->Alpha(), 1);
    Down({540, 1200});
    RunFor(0.5f);
    EXPECT_EQ(group->Alpha(), 0);

    sequencer->Stop();
    // With no claw being steered the hint is locked, and even a direct Show leaves it invisible.
    hint->Show();
    RunFor(1);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(ClawTest, ADespawnedClawNeverBecomesTheMainOne) {
    Load();
    const Ref<Claw> claws[] = {Spawn(), Spawn(), Spawn(), Spawn()};
    spawner->Despawn(claws[0]);
    spawner->Despawn(claws[1]);
    std::vector<Ref<Claw>> mains;
    // Added after the first claw was announced, so it records later changes only. The second claw
    // was next in line but is already despawned, and must not appear even briefly.
    manager->onMainClawChanged.Add(manager.Get(), [&](Ref<Claw> claw) { mains.push_back(claw); });
    Frames();
    EXPECT_THAT(mains, testing::ElementsAre(claws[2]));

    manager->DespawnAllClaws();
    Frames();
    // The claw in play stays; only the one waiting behind it is removed.
    EXPECT_TRUE(claws[2] && !claws[3]);
}

}  // namespace
}  // namespace Korvane
