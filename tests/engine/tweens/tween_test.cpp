/*
 * Checks tweens, sequences and the animator by stepping frames and reading the object's transform.
 * Sixty frames make a second, so the frame counts below are exact times. A tween starts from the
 * value its target has when it begins, and the callback of the fixture counts completions. Several
 * checks compare floats exactly, because an ending must land on its goal and not merely near it.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/tweens/tweens.h"
#include "support/scene_test.h"

using namespace Engine;

namespace {

// Supplies one object resting at x = 0.1, so that a return to rest can't be mistaken for a return
// to zero. The callback captures the fixture, whose counter starts at zero for each test.
class Motion : public SceneTest {
protected:
    Motion() {
        LoadScene("Thing: {position: [0.1, 0]}");
        thing = At("Thing");
    }

    Ref<SceneObject> thing;
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(Motion, ATweenGoesOnWhileHiddenLandsExactlyAndDiesWithItsTarget) {
    Tweens::Move(*thing, {0.7f, 3}, 0.25f).SetDelay(0.25f).SetEase(Ease::OutBack).OnComplete(count);
    Tweens::Delay(thing, 1, count);
    thing->SetActive(false);
    // Delay and duration come to 0.25 + 0.25 = 0.5 seconds, or 30 frames. After 29 nothing has
    // completed, and the next frame lands on the goal despite the overshooting ease.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames();
    EXPECT_EQ(thing->Position(), (Vec2{0.7f, 3}));
    thing->Destroy();
    RunFor(1);
    // The one-second delay was bound to the destroyed object, so its callback must not raise the
    // count to 2.
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, KillStopsSilentlyAndCompleteFinishes) {
    Tweens::Rotate(*thing, 60, 1).SetEase(Ease::Linear).OnComplete(count);
    Frames(10);
    Tweens::Kill(thing);
    Frames(10);
    // Ten of sixty frames turn it 10 of 60 degrees. Kill leaves it there and skips the callback,
    // whereas Complete below jumps over even the five-second delay and does call it.
    EXPECT_NEAR(thing->Rotation(), 10, 1e-3);
    EXPECT_EQ(calls, 0);

    Tweens::Rotate(*thing, 60, 1).SetDelay(5).OnComplete(count);
    Tweens::Complete(thing);
    EXPECT_EQ(thing->Rotation(), 60);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, OverlappingAndKilledPunchesReturnToRest) {
    Tweens::PunchScale(*thing, 0.5f, 0.5f, 1);
    Frames(8);
    EXPECT_GT(thing->LocalScale().x, 1.3f);
    // The second punch begins while the scale is still above 1.3. It must return to the resting 1
    // and not to the scale it found.
    Tweens::PunchScale(*thing, 0.5f, 0.5f, 1);
    RunFor(1);
    EXPECT_EQ(thing->LocalScale(), (Vec2{1, 1}));

    Tweens::ShakePosition(*thing, 10, 1);
    Frames(8);
    Tweens::Kill(thing);
    // A killed shake goes back to its start, unlike the killed rotation above, which stays where
    // it was.
    EXPECT_EQ(thing->Position(), (Vec2{0.1f, 0}));
}

TEST_F(Motion, APathRunsThroughItsPointsAtAnEvenSpeedAndEndsOnTheLast) {
    // The legs measure 1, 0.5 and 0.5, so the object covers 2 units in a second. After 15 frames
    // it has gone 0.5, to x = 0.6; equal time for each leg would have put it at 0.85.
    Tweens::Path(*thing, {{1.1f, 0}, {1.1f, 0.5f}, {1.1f, 1}}, 1).SetEase(Ease::Linear);
    const auto near = [&](Vec2 expected) {
        EXPECT_NEAR(thing->Position().x, expected.x, 1e-4f);
        EXPECT_NEAR(thing->Position().y, expected.y, 1e-4f);
    };
    Frames(15);
    near({0.6f, 0});
    Frames(30);
    near({1.1f, 0.5f});
    Frames(15);
    EXPECT_EQ(thing->Position(), (Vec2{1.1f, 1}));
}

TEST_F(Motion, FlashesAndLoopsEndWhereTheyShould) {
    const std::pair<std::function<void(Tween)>, float> cases[] = {
        {[](Tween tween) { tween.Flash(); }, 10},
        {[](Tween tween) { tween.Flash(2); }, 0},
        {[](Tween tween) { tween.SetLoops(2, Tween::Loop::Yoyo); }, 0},
        {[](Tween tween) { tween.SetLoops(3, Tween::Loop::Incremental); }, 30},
    };
    for (const auto& [setUp, end] : cases) {
        // The rotation is an absolute goal of 10, so each case must start from 0 again. Three
        // incremental loops then add up to 30, and two yoyo loops come back to 0.
        thing->SetLocalRotation(0);
        setUp(Tweens::Rotate(*thing, 10, 0.2f));
        Frames(6);
        EXPECT_GT(thing->Rotation(), 4);
        RunFor(1);
        EXPECT_EQ(thing->Rotation(), end);
    }
}

TEST_F(Motion, ASequenceLendsItsClockAndRepeatsItsMembers) {
    Time::SetScale(0);
    Tweens::Delay(thing, 0.1f, [] { ADD_FAILURE() << "game time stands still"; });
    // One pass lasts a second: the turn to 10 and the joined scaling start together, the turn to
    // 40 runs from 0.5 to 0.75, then come the call and the pause. The members move although game
    // time stands still, because the sequence's real-time clock drives them.
    const Tween sequence = Tweens::Sequence(thing)
                               .Append(Tweens::Rotate(*thing, 10, 0.5f))
                               .Join(Tweens::Scale(*thing, 2, 0.25f))
                               .Append(Tweens::Rotate(*thing, 40, 0.25f))
                               .AppendCall(count)
                               .AppendInterval(0.25f)
                               .SetLoops(2)
                               .OnRealTime();
    RunFor(0.5f);
    EXPECT_EQ(thing->Rotation(), 10);
    EXPECT_EQ(thing->LocalScale().x, 2);
    RunFor(1);
    // At 1.5 seconds the second pass is half done, so the rotation is back at 10 and the call has
    // been made once. Its second call comes at 1.75.
    EXPECT_EQ(thing->Rotation(), 10);
    EXPECT_EQ(calls, 1);
    RunFor(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SceneTest, AnAnimatorFollowsItsParametersAndRebindsToRest) {
    LoadScene(R"(
Fighter:
  Animator:
    states:
      Idle: {}
      Walk: {loop: true, tracks: {Arm: {y: [[0, 1], [1, 1]]}}}
      Attack: {next: Idle, tracks: {Arm: {x: [[0, 0], [0.5, 2], [1, 0]]}, "Tail?": {x: 1}}}
    transitions:
      - {to: Attack, when: Attack}
      - {from: Idle, to: Walk, when: Moving}
      - {from: Walk, to: Idle, when: not Moving}
  children: {Body: {children: {Arm: {position: [5, 5]}}}})");
    Animator& animator = At<Animator>("Fighter");
    const SceneObject& arm = At("Fighter/Body/Arm");
    animator.SetBool("Moving", true);
    animator.SetTrigger("Attack");
    // One frame enters Attack and thirty more reach its peak at 0.5 seconds. Tracks add to the
    // resting position, hence 5 + 2 = 7. Attack wins over Moving, and the missing "Tail?" is
    // tolerated.
    Frames(31);
    EXPECT_NEAR(arm.Position().x, 7, 0.01);
    RunFor(1);
    // Attack has ended and led through Idle to Walk, which adds 1 to y and leaves x at rest.
    EXPECT_EQ(arm.Position(), (Vec2{5, 6}));

    animator.Rebind();
    EXPECT_EQ(arm.Position(), (Vec2{5, 5}));
    Frames();
    // Staying in Idle shows that Rebind also cleared Moving, which would otherwise lead to Walk.
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
