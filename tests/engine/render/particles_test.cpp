/*
 * Plays particle effects through whole frames and checks when they count as finished: with their
 * children for a pooled effect, after the last arrival for flights to an attractor, and after the
 * last particle for a stopped loop. The times are chosen to fall clearly between two events.
 */
#include "engine/render/particles.h"

#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "support/scene_test.h"

using namespace Engine;

namespace {

using ParticlesTest = SceneTest;

TEST_F(ParticlesTest, AnEffectReturnsToThePoolOnceItsChildrenAreDoneTooAndPlaysAgainWhenReused) {
    AddFile("puff", R"(
Particles: {sprites: [vfx/dot], burst: 5, lifetime: 0.2, despawnWhenDone: true}
children:
  Smoke: {Particles: {sprites: [vfx/dot], rate: 21, duration: 0.5, lifetime: 1}}
)");
    for (int life = 0; life < 2; ++life) {
        const Ref<Particles> puff = Pool::Spawn(Data<Particles>("puff"));
        Frames();
        EXPECT_EQ(puff->Count(), 5);
        // At 0.8 s the burst has been gone since 0.2 s. The smoke gave off 21 * 0.5, about 10
        // particles, and the last of them, born by 0.5 s, lives until about 1.5 s, which keeps the
        // whole effect out of the pool.
        RunFor(0.8f);
        EXPECT_EQ(puff->Count(), 0);
        EXPECT_NEAR(puff->Owner().Child(0).Get<Particles>()->Count(), 10, 1);
        EXPECT_FALSE(Pool::Holds(puff->Owner()));
        RunFor(0.8f);
        EXPECT_TRUE(Pool::Holds(puff->Owner()));
    }
}

TEST_F(ParticlesTest, PlaysInARowMakeOneFlightToTheAttractorOnRealTime) {
    LoadScene(R"(
Counter: {position: [900, 1800]}
Coins: {Particles: {sprites: [vfx/dot], burst: 1, lifetime: 0.5, playOnEnable: false, realTime: true}}
)");
    Particles& coins = At<Particles>("Coins");
    coins.attractor = At("Counter");
    std::string heard;
    coins.onFirstArrived.Add(&coins, [&] { heard += "first "; });
    coins.onLastArrived.Add(&coins, [&] { heard += "last "; });
    coins.onFinished.Add(&coins, [&] { heard += "finished"; });

    // With game time standing still, the coins can move on real time alone.
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) {
        coins.Play();
        RunFor(0.1f);
    }
    EXPECT_EQ(coins.Count(), 3);
    // The plays start at 0, 0.1 and 0.2 s and last 0.5 s, so arrivals fall at about 0.5, 0.6 and
    // 0.7 s. This stops at 0.55 s, after the first and before the others.
    RunFor(0.25f);
    EXPECT_EQ(heard, "first ");
    RunFor(0.5f);
    EXPECT_EQ(heard, "first last finished");
}

TEST_F(ParticlesTest, StoppingALoopLetsItsParticlesLiveOut) {
    LoadScene("Snow: {Particles: {sprites: [vfx/dot], rate: 30, loop: true}}");
    Particles& snow = At<Particles>("Snow");
    RunFor(3);
    snow.Stop();
    // After 3 s births and deaths balance, so a rate of 30 leaves about 30 alive and not 90. Stop
    // itself removes none of them.
    EXPECT_NEAR(snow.Count(), 30, 1);
    RunFor(1.1f);
    EXPECT_FALSE(snow.IsPlaying());
}

}  // namespace
