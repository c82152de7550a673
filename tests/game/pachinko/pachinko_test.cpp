/*
 * Plays the pachinko board: claws drop balls through a layout and its gates into slots, until the
 * board reports that the game is complete. SetUp loads the board and the claw manager, and Start
 * then sets a layout, fills the slots and begins a game whose callbacks write to the fixture's
 * counters. Tests either play by tapping, through Release, or go round the claws by spawning balls
 * from the pool and handing them to the board with AddBall. Simulated time passes in the calls
 * that run frames, so the waits are part of what is checked.
 */
#include "game/pachinko/pachinko.h"

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_spawner.h"
#include "game/pachinko/multiplier.h"
#include "game/pachinko/pachinko_slot.h"
#include "support/pointer_test.h"

namespace Korvane {
namespace {

/// The game's board, with its claws, and nothing else about.
class PachinkoTest : public PointerTest {
protected:
    void SetUp() override {
        LoadScene(R"(
States: {GameStateMachine: {}}
Claws: managers/claws
Canvas: {Canvas: {space: Screen}, children: {PlayArea: {anchor: fill, PlayerInput: {}}}}
Board: {extends: pachinko/board, children: {ClawCounter: remove}}
)");
        board = At<Pachinko>("Board");
        claws = Singleton::Get<ClawManager>();
    }

    Ref<SceneObject> Layout(std::string_view name) {
        return Data<SceneObject>("pachinko/layouts/" + std::string(name));
    }

    // Uses at, so a wrong index throws instead of reading past the slots.
    PachinkoSlot& Slot(int index) { return *board->Slots().at(index); }

    /// Fills slot 0 with a prize, leaves the rest empty, and starts a game that counts its completions.
    void Start() {
        auto prize = std::make_shared<Pachinko::ObjectWrapper>();
        prize->Display = [this] { ++displays; };
        board->InitSetup(Layout("garden"));
        board->InitSlots({prize});
        board->StartGame([this] { ++completions; }, [this](int slot) { entered.push_back(slot); });
    }

    /// Puts a ball where it falls straight into the slot.
    Ref<SceneObject> DropInto(int slot) {
        // A ball from the pool is unknown to the board until AddBall, which makes it count among
        // Balls().
        const Ref<SceneObject> ball = Pool::Spawn(Data<SceneObject>("pachinko/ball"), &board->Owner(),
                                                  {Slot(slot).Owner().Position() + Vec2{0, 0.2f}, 0});
        board->AddBall(ball);
        Frames(10);
        return ball;
    }

    /// Drops the main claw's ball where it is and lets the claw go.
    void Release() {
        // With its waits, one call takes at least 5.5 simulated seconds, which matters to tests
        // that time the end of the game.
        RunFor(3);
        Tap({540, 1500});
        RunFor(2.5f);
    }

    int Balls() const { return Count(board->Balls()); }

    // Looks every 0.1 seconds and may overshoot the moment by that much. A condition that already
    // holds costs no time; after the timeout the last look decides the result.
    bool WaitFor(const std::function<bool()>& condition, float seconds) {
        for (float waited = 0; waited < seconds && !condition(); waited += 0.1f) RunFor(0.1f);
        return condition();
    }

    Ref<Pachinko> board;
    Ref<ClawManager> claws;
    int completions = 0;
    int displays = 0;
    std::vector<int> entered;
};

TEST_F(PachinkoTest, EachClawBringsABallAndTheGameEndsOnceTheLastBallIsIn) {
    Start();
    EXPECT_EQ(claws->ClawAmount(), 3);
    EXPECT_EQ(Balls(), 3);
    RunFor(2);
    for (int claw = 0; claw < 3; ++claw) {
        EXPECT_NEAR(board->Balls().at(claw)->Position().y, 4.7f, 0.2f) << "claw " << claw << " holds its ball up";
    }
    for (int claw = 0; claw < 3; ++claw) {
        Release();
        EXPECT_EQ(completions, 0) << "a claw is still to play, or a ball to land";
        EXPECT_EQ(claws->ClawAmount(), 2 - claw);
    }
    // Completion does not come with the last ball but within the 1.1 seconds run after this wait.
    ASSERT_TRUE(WaitFor([this] { return Balls() == 0 || completions > 0; }, 20));
    RunFor(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(Count(entered), 3) << "every ball lands, and gates only add to them";

    // A ball that lands after the end must not complete the game again, even after ten more
    // seconds.
    DropInto(0);
    RunFor(10);
    EXPECT_EQ(completions, 1) << "a game completes once";
}

TEST_F(PachinkoTest, ABallStuckAfterTheLastClawEndsTheGameBySafety) {
    Start();
    // Balls that land while claws are left wait for them, however long the player takes.
    DropInto(2);
    RunFor(8);
    EXPECT_EQ(completions, 0);

    const Ref<SceneObject> stuck = Pool::Spawn(Data<SceneObject>("pachinko/ball"), &board->Owner(), {Vec2{0, 5}, 0});
    // A static body never falls, so this ball stays on the board and keeps the count from reaching
    // 0.
    stuck->Get<Body>()->SetType(BodyType::Static);
    board->AddBall(stuck);
    for (int claw = 0; claw < 3; ++claw) Release();
    // One ball left means that only the stuck one remains. From here the game goes on for more
    // than 4 seconds and ends by about 6.1.
    ASSERT_TRUE(WaitFor([this] { return Balls() == 1; }, 20));
    RunFor(4);
    EXPECT_EQ(completions, 0);
    RunFor(2.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PachinkoTest, ASlotCountsItsBallsFillsAtItsHealthAndStartsOverWithEachPrize) {
    Start();
    SceneObject& slot = Slot(0).Owner();
    const auto star = [&] { return slot.Find("Star")->Get<SpriteRenderer>()->CurrentSprite(); };
    // Kept as the sprite to compare with, taken before any ball has landed.
    const Sprite unlit = star();
    const auto gauge = [&] { return slot.Find("Window/Gauge/Fill")->Get<Image>()->FillAmount(); };
    for (int ball = 1; ball <= 5; ++ball) {
        const Ref<SceneObject> dropped = DropInto(0);
        EXPECT_FALSE(dropped->IsActive()) << "the slot takes the ball";
        RunFor(0.6f);
        // This slot is full at 2 balls: the gauge shows 0.5 after the first and stays at 1 from
        // the second on, while the label goes on counting to 5. The gauge is read 0.6 seconds
        // after the drop.
        EXPECT_FLOAT_EQ(gauge(), std::min(ball / 2.0f, 1.0f));
        EXPECT_EQ(Slot(0).IsFilled(), ball >= 2);
        EXPECT_EQ(star() == unlit, ball < 2);
    }
    EXPECT_EQ(slot.Find("Window/Gauge/Label")->Get<Label>()->Text(), "5");

    DropInto(1);
    EXPECT_EQ(Slot(1).Counter, 0) << "an empty slot counts nothing";
    // The callback reports each ball that enters, also into a slot without a prize, whose own
    // counter stays at 0.
    EXPECT_EQ(entered, (std::vector{0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(slot.Find("Window/Prize")->IsActive() && Slot(1).Owner().Find("Window/Prize")->IsActive());
    slot.Find("Window/Prize")->Get<Button>()->onClick.Raise();
    EXPECT_EQ(displays, 1);

    // A null entry empties its slot. The new prizes must wipe all that the five balls left:
    // counter, star, gauge and label.
    board->InitSlots({nullptr, std::make_shared<Pachinko::ObjectWrapper>()});
    EXPECT_EQ(Slot(0).Counter, 0);
    EXPECT_FALSE(Slot(0).IsFilled());
    EXPECT_TRUE(star() == unlit);
    EXPECT_FLOAT_EQ(gauge(), 0);
    EXPECT_EQ(slot.Find("Window/Gauge/Label")->Get<Label>()->Text(), "0");
    EXPECT_FALSE(slot.Find("Window/Prize")->IsActive());
}

TEST_F(PachinkoTest, AGateAddsItsValueToEachBallFromAboveOnceAndForgetsPooledBalls) {
    // No game is started here, so there are no balls from claws and the counts below begin at 0.
    board->InitSetup(Layout("garden"));
    Multiplier& gate = *board->CurrentSetup()->Find("LeftGate")->Get<Multiplier>();
    gate.Set(2);
    EXPECT_EQ(board->CurrentSetup()->Find("LeftGate/Walls/Sign/Label")->Get<Label>()->Text(), "x2");
    const Vec2 at = gate.Owner().Position();
    const Ref<SceneObject> prefab = Data<SceneObject>("pachinko/ball");

    const Ref<SceneObject> from = Pool::Spawn(prefab, &board->Owner(), {at + Vec2{0, 1.1f}, 0});
    board->AddBall(from);
    RunFor(0.6f);
    // The gate adds and does not multiply: 1 + 2 = 3. The added balls are not counted by the gate
    // in their turn, or there would be more.
    EXPECT_EQ(Balls(), 3);

    const Ref<SceneObject> below = Pool::Spawn(prefab, &board->Owner(), {at + Vec2{0, -0.6f}, 0});
    // Sent upwards from under the gate, this ball adds just itself: 3 + 1 = 4.
    below->Get<Body>()->SetVelocity({0, 4});
    board->AddBall(below);
    RunFor(0.3f);
    EXPECT_EQ(Balls(), 4) << "a ball rising into the gate is no ball of its";

    // Goes over a copy, because RemoveBall changes the board's own list during the loop.
    for (const Ref<SceneObject>& ball : std::vector(board->Balls())) board->RemoveBall(ball);
    // The pool may hand back a ball that has already passed this gate. If the gate still
    // remembered it, the count would stay at 1 instead of reaching 1 + 2.
    const Ref<SceneObject> again = Pool::Spawn(prefab, &board->Owner(), {at + Vec2{0, 1.1f}, 0});
    board->AddBall(again);
    RunFor(0.6f);
    EXPECT_EQ(Balls(), 3) << "a ball back from the pool is a new ball";
}

TEST_F(PachinkoTest, LayoutsDealTheirGateValuesOrKeepThemWithoutASetOfTheirSize) {
    const Ref<MultiplierSetupSO> setups = Data<MultiplierSetupSO>("pachinko/multipliers");
    // No set has four values, and the answer is an empty list, not an error. For two values one of
    // several sets is dealt, so the checks allow for each of them.
    EXPECT_THAT(setups->GetSetupFor(4), testing::IsEmpty());
    EXPECT_THAT(setups->GetSetupFor(2),
                testing::AnyOf(testing::ElementsAre(1, 2), testing::ElementsAre(1, 1), testing::ElementsAre(2, 2)));
    for (const char* name : {"garden", "shuttle", "funnels"}) {
        board->InitSetup(Layout(name));
        Frames();
        for (Multiplier* gate : board->CurrentSetup()->GetAllInChildren<Multiplier>()) {
            EXPECT_THAT(gate->Value(), testing::AnyOf(1, 2)) << name;
        }
    }
    // The last layout, with its single gate, is the one still in place.
    EXPECT_EQ(Count(board->Owner().GetAllInChildren<Multiplier>()), 1) << "the last layout replaced the others";
    EXPECT_EQ(board->Owner().GetInChildren<Multiplier>()->Value(), 2) << "no set has one value: the gate keeps its own";

    // Passing no layout must still leave the board with one.
    board->InitSetup(nullptr);
    EXPECT_TRUE(board->CurrentSetup());
}

TEST_F(PachinkoTest, PlatformsShuttleAlongTheirPathAndBack) {
    board->InitSetup(Layout("shuttle"));
    SceneObject& shuttle = *board->CurrentSetup()->Find("Shuttle");
    EXPECT_FLOAT_EQ(shuttle.Position().x, -2.7f);
    // The crossing from -2.7 to 2.7 is over by 2.45 seconds, the platform is still at rest at 2.9,
    // and it is back at the start by 5.4.
    RunFor(2.45f);
    EXPECT_NEAR(shuttle.Position().x, 2.7f, 1e-3f);
    RunFor(0.45f);
    EXPECT_NEAR(shuttle.Position().x, 2.7f, 1e-3f) << "it rests at the end";
    RunFor(2.5f);
    EXPECT_NEAR(shuttle.Position().x, -2.7f, 1e-3f);
}

TEST_F(PachinkoTest, DisablingTheBoardPutsItsBallsAndClawsAway) {
    Start();
    RunFor(1);
    // A copy, since disabling the board empties its list and the balls must still be checked one
    // by one.
    const std::vector<Ref<SceneObject>> balls = board->Balls();
    board->Owner().SetActive(false);
    Frames();
    EXPECT_EQ(Balls(), 0);
    EXPECT_FALSE(claws->HasClawLeft());
    EXPECT_FALSE(std::ranges::any_of(balls, [](const Ref<SceneObject>& ball) { return ball->IsActive(); }));
    board->Owner().SetActive(true);
    // A second game gets 3 balls and 3 claws, and not 6, so nothing is carried over from the
    // first.
    Start();
    EXPECT_EQ(Balls(), 3);
    EXPECT_EQ(claws->ClawAmount(), 3);
}

}  // namespace
}  // namespace Korvane
