/*
 * Runs small scenes through the physics engine and checks what bodies, colliders, joints and
 * queries do. The fixture supplies a weightless ball, a trigger zone and a floor as data files; a
 * test loads a scene, lets frames pass and reads positions, velocities or the contacts an Ear has
 * written down. Many expected values follow from 60 steps a second and a gravity of 19.6.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/scene/pool.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the contacts it hears of.
struct Ear : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Owner().Name());
        // Runs inside the callback, so a test can change the scene while contacts are still being
        // handed out.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Owner().Name()); }
    void OnCollisionBegin(const Collision& collision) override {
        heard.push_back("hit " + collision.other.Owner().Name());
        impact = collision.relativeVelocity;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }

    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;
    Vec2 impact;
    int stays = 0;
};

class PhysicsTest : public SceneTest {
protected:
    PhysicsTest() {
        Register<Ear>();
        AddFile("ball", "{Body: {gravityScale: 0}, CircleCollider: {radius: 0.25}}");
        AddFile("zone", "{BoxCollider: {size: 2, trigger: true}, Ear: {}}");
        // Two metres high and centred at -1, so the top lies at y 0 and resting heights can be
        // read straight off.
        AddFile("floor", "{position: [0, -1], BoxCollider: {size: [40, 2]}}");
    }

    Ref<SceneObject> SpawnBall(Vec2 position) { return Pool::Spawn(Data<SceneObject>("ball"), nullptr, {position}); }
    // Takes the list and leaves it empty, so a call returns just what was heard since the last
    // one.
    std::vector<std::string> Heard(std::string_view path) { return std::exchange(At<Ear>(path).heard, {}); }
};

// The head follows a kinematic motor through a joint. Each finger hangs from the head by a hinge,
// and a relative joint of limited torque turns it. Left is the same finger mirrored by its scale.
TEST_F(PhysicsTest, AJointedClawLiftsItemsOutOfATank) {
    AddFile("item", "{Body: {}, CircleCollider: {radius: 0.3, layer: Item}}");
    AddFile("finger", R"(
Body: {mass: 2}
SpriteCollider: {sprite: machine/claw_finger, layer: Claw}
HingeJoint: {connected: ../Head}
RelativeJoint: {connected: ../Head, maxTorque: 200, correction: 0.1})");
    LoadScene(R"(
Floor: {extends: floor, BoxCollider: {layer: Wall}}
A: {extends: item, position: [-0.35, 0.3]}
B: {extends: item, position: [0.35, 0.3]}
Motor: {position: [0, 1.9], Body: {type: Kinematic}}
Head: {position: [0, 1.9], Body: {mass: 5}, RelativeJoint: {connected: ../Motor, maxForce: 5000, maxTorque: 5000}}
Right: {extends: finger, position: [0, 1.9], rotation: 50}
Left: {extends: finger, position: [0, 1.9], rotation: -50, scale: [-1, 1]})");
    RunFor(1);
    const auto lift = [&] {
        // Sixty moves of 0.05 raise the motor by 3; the loop's increment runs a frame after each
        // move.
        for (int i = 0; i < 60; ++i, Frames()) At<Body>("Motor").MoveTo(At<Body>("Motor").Position() + Vec2{0, 0.05f});
    };
    lift();
    RunFor(1);
    for (const char* item : {"A", "B"}) EXPECT_GT(At(item).Position().y, 2.9f) << item;

    At<RelativeJoint>("Right").SetAngularOffset(50);
    At<RelativeJoint>("Left").SetAngularOffset(-50);
    RunFor(2);
    for (const char* item : {"A", "B"}) EXPECT_LT(At(item).Position().y, 1) << item;
}

TEST_F(PhysicsTest, ABodyEntersOnceWhateverHappensToItInside) {
    LoadScene(R"(
Zone: zone
Item: {Body: {gravityScale: 0}, SpriteCollider: {sprite: machine/claw_finger}, scale: 0.3, Ear: {}})");
    Frames(2);
    // Each change of type, and later of scale and parent, must leave the contact standing, with
    // neither an exit nor a second enter.
    for (BodyType type : {BodyType::Kinematic, BodyType::Static, BodyType::Dynamic, BodyType::Kinematic}) {
        At<Body>("Item").SetType(type);
        Frames(2);
    }
    At("Item").SetLocalScale(0.4f);
    At("Item").SetParent(&At("Zone"));
    Frames(2);
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Item"));

    At("Zone/Item").SetPosition({5, 0});
    Frames();
    At("Zone/Item").SetPosition({});
    Frames();
    EXPECT_THAT(Heard("Zone"), ElementsAre("exit Item", "enter Item"));
    // The item's own list was not emptied before, so it still has the first enter.
    EXPECT_THAT(Heard("Zone/Item"), ElementsAre("enter Zone", "exit Zone", "enter Zone"));
}

TEST_F(PhysicsTest, AColliderThatVanishesExitsTheOneThatStays) {
    LoadScene("Zone: zone");
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& ball) { ball.Get<Collider>()->SetEnabled(false); },
        [](SceneObject& ball) { ball.Destroy(); },
        Pool::Despawn,
    };
    for (const auto& end : endings) {
        const Ref<SceneObject> ball = SpawnBall({});
        Frames();
        end(*ball);
        Frames(2);
        EXPECT_THAT(Heard("Zone"), ElementsAre("enter ball", "exit ball"));
    }
}

TEST_F(PhysicsTest, ContactsOfAnObjectPooledMeanwhileAreDroppedEvenWhenItIsBack) {
    LoadScene("Zone: zone");
    SpawnBall({-0.5f, 0})->SetName("first");
    const Ref<SceneObject> second = SpawnBall({0.5f, 0});
    At<Ear>("Zone").onEnter = [&](Collider&) {
        Pool::Despawn(*second);
        // The pool hands the same object back, so the contact still waiting refers to a live ball
        // that is now far away. Were it delivered, the zone would hear "enter ball" as well.
        EXPECT_EQ(SpawnBall({9, 9}), second);
    };
    Frames(3);
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter first"));
}

// The collider sits on a child, while the Ear that hears the contacts is on the body's object.
TEST_F(PhysicsTest, CollisionsReportTheirSpeedToTheBodyAndThenStay) {
    LoadScene(R"(
Floor: floor
Crate: {position: [0, 3], Body: {}, Ear: {}, children: {Shape: {BoxCollider: {}}}})");
    RunFor(0.7f);
    EXPECT_THAT(Heard("Crate"), ElementsAre("hit Floor"));
    // The crate falls 2.5, which gives about 9.9. The sign is positive because, seen from the
    // crate, the floor comes up.
    EXPECT_NEAR(At<Ear>("Crate").impact.y, std::sqrt(2 * 19.6f * 2.5f), 0.6f);
    // The fall takes about 0.5 s of the 0.7, leaving some eleven steps of contact.
    EXPECT_GT(At<Ear>("Crate").stays, 5);
}

TEST_F(PhysicsTest, MoveToLandsExactlyCarriesItsLoadAndStops) {
    LoadScene(R"(
Shelf:
  position: [0.3, 0.7]
  children:
    Platform: {Body: {type: Kinematic}, BoxCollider: {size: [4, 1], friction: 1}}
Crate: {position: [0.3, 1.7], Body: {}, BoxCollider: {friction: 1}})");
    RunFor(2);
    Body& platform = At<Body>("Shelf/Platform");
    for (int i = 1; i <= 60; ++i) {
        const Vec2 target{0.3f + i * 0.017f, 0.7f};
        platform.MoveTo(target);
        Frames();
        // Exact equality: the target is in world space while the platform sits under a shelf at
        // (0.3, 0.7), so no rounding error may creep in between.
        ASSERT_EQ(platform.Position(), target);
        ASSERT_EQ(platform.Velocity(), Vec2{});
    }
    EXPECT_NEAR(At("Crate").Position().x, platform.Position().x, 0.1f);

    At("Shelf").SetPosition({20, 0});
    RunFor(1);
    EXPECT_LT(At("Crate").Position().y, -3) << "taking the platform away wakes the crate";
}

TEST_F(PhysicsTest, QueriesSeeThisFramesChangesAndKeepToTheirLayers) {
    LoadScene("Pebble: {position: [0, 5], CircleCollider: {layer: Item}}");
    const Ref<SceneObject> ball = SpawnBall({});
    EXPECT_THAT(Physics::OverlapPoint({0.2f, 0}), ElementsAre(ball->Get<Collider>()));
    // This point is 0.28 from the centre, beyond the radius of 0.25 yet inside the bounding box,
    // so the true shape is tested.
    EXPECT_THAT(Physics::OverlapPoint({0.2f, 0.2f}), IsEmpty());
    ball->SetPosition({3, 0});
    ball->SetLocalScale(4);
    // No frame has passed since the move. The ball now has radius 1 and begins at x 2, and the
    // query reaches 2.1.
    EXPECT_THAT(Physics::OverlapCircle({1.6f, 0}, 0.5f), ElementsAre(ball->Get<Collider>()));

    const Ref<Collider> pebble = At<Collider>("Pebble");
    EXPECT_THAT(Physics::OverlapCircle({}, 10, {pebble->Layer().Bit()}), ElementsAre(pebble));
    EXPECT_EQ(Data<Collider>("floor")->Bounds(), (Rect{{-20, -2}, {20, 0}}));
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeitherCollideNorTrigger) {
    LoadScene(R"(
Floor: {extends: floor, BoxCollider: {layer: Wall}}
Zone: {extends: zone, BoxCollider: {layer: Zone}}
Item: {position: [0, 3], Body: {}, CircleCollider: {layer: Item}}
Claw: {position: [0, 1.8], Body: {}, CircleCollider: {layer: Claw}})");
    RunFor(2);
    EXPECT_NEAR(At("Item").Position().y, 0.5f, 0.03f);
    EXPECT_LT(At("Claw").Position().y, -10);
    EXPECT_THAT(Heard("Zone"), ElementsAre("enter Item"));
}

TEST_F(PhysicsTest, PushesActOnTheMassAndThePoolForgetsThem) {
    LoadScene("Heavy: {extends: ball, position: [0, 9], Body: {mass: 4}}");
    At<Body>("Heavy").AddImpulse({8, 0});
    At<Body>("Heavy").AddForce({0, 240});
    Frames(2);
    // An impulse of 8 on mass 4 gives 2 sideways. A force of 240 accelerates it by 60, thus 1 in
    // one step, and the second frame shows that the force is not applied again.
    EXPECT_NEAR(Distance(At<Body>("Heavy").Velocity(), {2, 1}), 0, 1e-4f);

    const Ref<SceneObject> ball = SpawnBall({});
    ball->Get<Body>()->SetVelocity({5, 0});
    Frames();
    Pool::Despawn(*ball);
    // Only the same object, taken from the pool again, can show whether the old velocity stuck to
    // it.
    ASSERT_EQ(SpawnBall({1, 1}), ball);
    Frames(5);
    EXPECT_EQ(ball->Position(), (Vec2{1, 1}));
}

TEST_F(PhysicsTest, RopesAndSpringsHoldWhileBothBodiesAreThere) {
    LoadScene(R"(
Hook:
  Body: {type: Kinematic}
  children:
    Roped: {position: [0, -1], Body: {}, DistanceJoint: {connected: .., distance: 2, slack: true}}
Sprung: {position: [0, -1], Body: {}, SpringJoint: {connected: ../Hook, frequency: 1, damping: 1}})");
    RunFor(3);
    EXPECT_NEAR(At("Hook/Roped").Position().y, -2, 0.02f);
    // A spring of 1 Hz sags by g / (2 pi f)^2, here about 0.5, below where it started.
    EXPECT_NEAR(At("Sprung").Position().y, -1 - 19.6f / (4 * Pi * Pi), 0.02f);

    At<Body>("Hook").SetEnabled(false);
    RunFor(0.5f);
    EXPECT_LT(At("Hook/Roped").Position().y, -4);
    At<Body>("Hook").SetEnabled(true);
    RunFor(1);
    EXPECT_NEAR(At("Hook/Roped").Position().y, -2, 0.02f);
}

TEST_F(PhysicsTest, NoScaleOrSliverUpsetsTheSimulation) {
    LoadScene(R"(
Floor: floor
Line: {position: [9, 1], Body: {}, PolygonCollider: {points: [[0, 0], [1, 0], [2, 0], [1, 0]]}}
Speck: {position: [-9, 1], Body: {}, CircleCollider: {}, scale: 0}
Odd: {Body: {}, children: {Shape: {position: [3, 0], SpriteCollider: {sprite: machine/claw_finger}}}})");
    // Each pair of these is tried, 81 in all, with zero, mirrored, not-a-number and infinite
    // scales among them.
    const std::vector<float> scales = {0, 1e-9f, 1e-3f, 0.02f, -0.3f, 1, 1e9f, NAN, INFINITY};
    for (float x : scales) {
        for (float y : scales) {
            At("Odd").SetPosition({0, 9});
            At("Odd").SetLocalScale({x, y});
            // Turning a child under an unevenly scaled parent skews its shape as well.
            At("Odd/Shape").SetLocalRotation(Random::Range(0.0f, 360.0f));
            Frames();
        }
    }
    EXPECT_NEAR(At("Speck").Position().y, 0, 0.1f);
    EXPECT_NEAR(At("Line").Position().y, 0, 1);
}

TEST_F(PhysicsTest, AFastBodyIsSweptThroughEachStepFromItsSweepSpeedOn) {
    struct Case {
        const char* ball;
        const char* other;
        bool isStopped;
    };
    // At 60 m/s a step carries the ball a metre, past the whole wall.
    const Case cases[] = {
        {"{}", "{}", true},
        {"{sweptFrom: 100}", "{}", false},
        {"{sweptFrom: 50}", "{}", true},
        // Box2D sweeps all bodies or none: one that can strike the wall has the ball swept too, one that cannot not.
        {"{sweptFrom: 100}", "{Body: {}, CircleCollider: {}}", true},
        {"{sweptFrom: 100}", "{Body: {}, CircleCollider: {layer: Claw}}", false},
        {"{sweptFrom: 100}", "{Body: {sweptFrom: 100}, CircleCollider: {}}", false},
    };
    for (const Case& c : cases) {
        // fmt turns doubled braces into single ones for the YAML. {0} takes the ball's body and
        // {1} the other object, which starts 9 below, out of the ball's way.
        LoadScene(fmt::format(R"(
Wall: {{position: [2, 0], BoxCollider: {{size: [0.1, 4]}}}}
Ball: {{extends: ball, Body: {0}}}
Other: {{position: [0, -9], children: {{Shape: {1}}}}})",
                              c.ball, c.other));
        At<Body>("Ball").SetVelocity({60, 0});
        RunFor(0.2f);
        EXPECT_EQ(At("Ball").Position().x < 2, c.isStopped) << c.ball << " with " << c.other;
    }
}

TEST_F(PhysicsTest, ABodyStartsNoStepFasterThanItsTopSpeedAndIsNotSweptBelowIt) {
    // At 40 m/s its steps end just before the wall and just after it.
    LoadScene(R"(
Wall: {position: [2.33, 0], BoxCollider: {size: [0.1, 4]}}
Thrown: {extends: ball, Body: {topSpeed: 40, sweptFrom: 50}}
Falling: {extends: ball, position: [-10, 0], Body: {gravityScale: 1, topSpeed: 5, sweptFrom: 1000}}
Free: {extends: ball, position: [-20, 0], Body: {gravityScale: 1, sweptFrom: 1000}})");
    // Cut to 40, it moves 0.667 a step: after three steps its front is at 2.25, short of the wall
    // at 2.28, and after four its back is at 2.417, past the wall's end at 2.38.
    At<Body>("Thrown").SetVelocity({60, 0});
    Frames();
    EXPECT_NEAR(At<Body>("Thrown").Velocity().x, 40, 0.01f);
    RunFor(0.2f);
    EXPECT_GT(At("Thrown").Position().x, 2.33f);

    RunFor(2);
    // The limit is applied before a step, and gravity then still adds 19.6 / 60, about 0.33, so
    // 5.33 is allowed.
    const float gainInAStep = PerGame<PhysicsSettings>().gravity.Length() * Time::FixedDelta;
    EXPECT_LE(At<Body>("Falling").Velocity().Length(), 5 + gainInAStep * 1.01f);
    EXPECT_GT(At<Body>("Free").Velocity().Length(), 10);
}

TEST_F(PhysicsTest, BodiesAreDrawnBetweenStepsWithoutBeingMoved) {
    LoadScene("Ball: {extends: ball, children: {Art: {position: [0, 1]}}}");
    At<Body>("Ball").SetVelocity({60, 0});
    Vec2 drawn;
    // One whole step and a quarter of the next: the body is at 1, but is drawn a quarter of the
    // way from 0 to 1. Outside the drawing call both agree again.
    runtime->Frame(1.25 / 60, [&] { drawn = At("Ball/Art").DrawTransform().origin; });
    EXPECT_NEAR(Distance(drawn, {0.25f, 1}), 0, 1e-3f);
    EXPECT_NEAR(At("Ball").Position().x, 1, 1e-3f);
    EXPECT_EQ(At("Ball").DrawTransform().origin, At("Ball").Position());
}

}  // namespace
}  // namespace Engine
