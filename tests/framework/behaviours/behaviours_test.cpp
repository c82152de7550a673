/*
 * Checks small scene behaviours: scrolling scenery, hit flashes, camera shake and framing, timed
 * components and layer masks. Most tests load a tiny scene, let frames or seconds pass and read
 * the resulting state. Timing matters throughout, at sixty frames a second, and one test stops
 * game time to tell the two clocks apart.
 */
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "framework/behaviours/flash_on_hit_2d.h"
#include "framework/behaviours/parallax.h"
#include "framework/camera/cam_shake.h"
#include "framework/camera/camera_helpers.h"
#include "framework/tools/layer_mask_extension.h"
#include "support/scene_test.h"

using namespace Korvane;

namespace {

using BehavioursTest = SceneTest;

TEST_F(BehavioursTest, SceneryScrollsForEverWithoutAGapOrAPileUp) {
    LoadScene(R"(
Scenery:
  ParallaxController: {parallaxs: [./Hills]}
  children:
    Hills: {position: [0, -3], SpriteRenderer: {size: [9, 2]}, Parallax: {renderer: ., moveSpeed: -1}})");
    At<ParallaxController>("Scenery").Move(6);
    for (int frame = 0; frame < 600; ++frame) {
        Frames();
        const auto pieces = At("Scenery").GetAllInChildren<SpriteRenderer>();
        // The pieces are 9 wide and must cover -4.5 to 4.5, so a few are enough. More would mean
        // that old ones pile up.
        ASSERT_LE(pieces.size(), 3u);
        float coveredTo = -4.5;
        ASSERT_LE(pieces.front()->Bounds().min.x, coveredTo);
        for (const auto& piece : pieces) {
            // The first piece has no neighbour on its left and may start further out. The others
            // must begin where the one before ended, so the search has to return them from left to
            // right.
            if (piece != pieces.front()) {
                ASSERT_NEAR(piece->Bounds().min.x, coveredTo, 0.002);
            }
            ASSERT_EQ(piece->Owner().Position().y, -3);
            coveredTo = piece->Bounds().max.x;
        }
        ASSERT_GE(coveredTo, 4.5);
    }
}

TEST_F(BehavioursTest, AFlashGoesOutAndBackAndIgnoresASecondOne) {
    LoadScene("Slime: {SpriteRenderer: {size: 1}, FlashOnHit2D: {flashTime: 0.2, spriteRenderers: [.]}}");
    const SpriteRenderer& sprite = At<SpriteRenderer>("Slime");
    At<FlashOnHit2D>("Slime").Flash();
    Frames();
    // Comes one frame into the first flash and must change neither its colour nor its timing.
    At<FlashOnHit2D>("Slime").Flash({1, 0, 0});
    Frames(5);
    // Six frames are half of the 0.2 seconds, so the flash is at its peak. Seven more pass the
    // twelfth frame, where it ends.
    EXPECT_NEAR(sprite.flash, 1, 0.01);
    EXPECT_EQ(sprite.flashColor, Color());
    Frames(7);
    EXPECT_EQ(sprite.flash, 0);
}

TEST_F(BehavioursTest, ShakesPushEveryWayAndDieOut) {
    LoadScene("Camera: managers/camera");
    // Holds the signs of each offset, so four entries mean that every diagonal direction has come
    // up. Forty shakes give each of them ample chance.
    OrderedSet<std::pair<bool, bool>> directions;
    for (int i = 0; i < 40; ++i) {
        Data<CamShakeSO>("shakes/light")->Shake();
        Frames(2);
        const Vec2 offset = Camera::Main()->ShakeOffset();
        directions.Add({offset.x > 0, offset.y > 0});
        // Lets a shake die out before the next, so that the offsets don't add up.
        RunFor(0.2f);
    }
    EXPECT_EQ(directions.size(), 4u);
    EXPECT_EQ(Camera::Main()->ShakeOffset(), Vec2());
}

TEST_F(BehavioursTest, TheCameraIsFramedByTheScreensProportions) {
    LoadScene("Camera: {Camera: {}, CameraScaler: {cam: ., initialOrthographicSize: 10}}");
    Frames();
    EXPECT_NEAR(Camera::Main()->size, 8.889, 0.001);
    // Passing the dimensions in tests a wide screen without resizing the real one. The camera's
    // position is adjusted as well as its size, and at once.
    At<CameraScaler>("Camera").AdjustCameraSize({1920, 1080});
    EXPECT_FLOAT_EQ(At("Camera").Position().y, 3.59375);
}

TEST_F(BehavioursTest, DelayedShowingCountsRealTimeAndDespawningGameTime) {
    AddFile("puff", R"(
TimedDespawn: {lifeTime: 0.5}
ActivateAfterDelay: {gameObject: ./Late, delay: 0.2}
PlayTweensOnEnable: {animations: [{target: ., property: Scale, from: 0, to: 2, duration: 5}]}
children: {Late: {}, Brief: {DeactivateAfterTime: {timeToDeactivate: 0.2}}})");
    const Ref<SceneObject> puff = Pool::Spawn(Data<SceneObject>("puff"));
    EXPECT_FALSE(puff->Find("Late")->IsActive());
    // With game time stopped, the showing and hiding that follow can come only from real time. The
    // tween stays at its starting scale of 0.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(puff->Find("Late")->IsActive());
    EXPECT_FALSE(puff->Find("Brief")->IsActive());
    EXPECT_EQ(puff->LocalScale().x, 0);

    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_TRUE(Pool::Holds(*puff));
    // Only about half a second of the five-second tween has run, yet the scale is 2: going back to
    // the pool leaves the tween at its end and not part of the way.
    EXPECT_EQ(puff->LocalScale().x, 2);
}

TEST_F(BehavioursTest, AnObjectIsOnTheLayerOfItsCollider) {
    LoadScene("Coin: {BoxCollider: {size: 1, layer: Item}}");
    const uint16_t bit = At<Collider>("Coin").Layer().Bit();
    EXPECT_TRUE(LayerMaskExtension::IsOnLayerMask({bit}, At("Coin")));
    // The complement holds every layer but this one. The cast is needed because ~ widens its
    // operand to int, which braces won't narrow back.
    EXPECT_FALSE(LayerMaskExtension::IsOnLayerMask({static_cast<uint16_t>(~bit)}, At("Coin")));
}

}  // namespace
