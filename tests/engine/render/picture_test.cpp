/*
 * Paints small pictures and checks their pixels, from single Painter calls up to whole scenes seen
 * through a camera. Painter tests record drawings, which Painted turns into pixels before it
 * begins a new frame; scene tests load objects and sample a screenshot with ShownAt. Sprites come
 * from drawings added to the game's ArtLibrary, and a painter keeps their rasterised images from
 * one frame to the next. Several tests therefore count images or corners as well as pixels.
 */
#include "engine/core/time.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/warm_up.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/rasteriser.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

using namespace Engine;
using testing::Each;

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Rect Everywhere{{}, CanvasSize};

/// Draws at a tenth of the canvas's size: 12 pixels to a metre.
class PictureTest : public SceneTest {
protected:
    PictureTest() { painter.Begin(picture.width, picture.height); }

    // The view box is 120 units wide, one metre in the world, and the slice borders of 30 leave a
    // middle of 60 for DrawSliced to stretch.
    static Sprite Add(std::string_view name, std::string_view shapes) {
        std::string problem;
        const auto svg = fmt::format(R"(<svg viewBox="0 0 120 120" data-slice="30 30 30 30">{}</svg>)", shapes);
        return Sprite(PerGame<ArtLibrary>().Add(name, svg, problem));
    }

    // Begins the next frame straight away, so each call shows just what was drawn since the last
    // one. The result refers to the shared picture, which the next call paints over; copy it to
    // keep it.
    const Bitmap::Pixels& Painted() {
        Rasterise(painter.Result(), picture, {0, 0, picture.width, picture.height});
        painter.Begin(picture.width, picture.height);
        return picture.pixels;
    }

    // The world's origin is the middle of the picture, and y is turned round because rows count
    // downwards: {3, 5} reads pixel {90, 36}. The 12 pixels to a metre hold for the default
    // camera; another camera size changes what a position here stands for.
    Pixel ShownAt(Vec2 world) {
        return screenshot.Take().At(FloorToInt(54 + 12 * world.x), FloorToInt(96 - 12 * world.y));
    }

    Sprite red = Add("red", R"(<rect width="120" height="120" fill="#f00"/>)");
    Sprite blue = Add("blue", R"(<rect width="120" height="120" fill="#00f"/>)");
    Sprite disc = Add("disc", R"(<circle cx="60" cy="60" r="40" fill="#fff"/>)");
    Bitmap picture{108, 192};
    Painter painter;
    Screenshot screenshot{108, 192};
};

TEST_F(PictureTest, SlicesAndTilesMeetWithNoGapOverlapOrBleeding) {
    const Color half{1, 1, 1, 0.5f};
    // Half of red over black gives 128. A gap would leave 0, and an overlap would blend twice and
    // give about 192.
    const Pixel halfRed{128, 0, 0, 255};
    // Gets blue into the atlas before red, so that sampling past the edge of red's image could
    // show up as blue.
    painter.Draw(blue, {{}, {120, 120}});
    Painted();

    painter.DrawSliced(red, Everywhere, half, 1.37f);
    EXPECT_THAT(Painted(), Each(halfRed));

    painter.SetTransform(Affine::From(CanvasSize / 2, 33, {1, 1}));
    // The area reaches 2000 from the middle and the canvas's corners are about 1102 away, so the
    // turned tiles still cover every pixel. The uneven sizes and offsets keep the seams from
    // falling on whole pixels.
    painter.DrawTiled(red, {{-2000, -2000}, {2000, 2000}}, {113, 127}, {0.3f, -7.6f}, half);
    EXPECT_EQ(painter.DrawCalls(), 1);
    EXPECT_THAT(Painted(), Each(halfRed));
}

TEST_F(PictureTest, SoftEdgesLeaveNoDarkFringe) {
    painter.SetBackground({});
    painter.SetTransform(Affine::From(CanvasSize / 2, 20, {5.3f, 5.3f}));
    painter.Draw(disc, disc.Frame());
    // A white disc on a white ground must vanish. Edge pixels mixed with dark would fall below
    // 254, which leaves one step for rounding.
    EXPECT_THAT(Painted(), Each(testing::Field(&Pixel::g, testing::Ge(254))));
}

TEST_F(PictureTest, ClipsNestAndEndWithTheirScope) {
    {
        const Painter::Scope scope(painter);
        painter.Clip({{0, 0}, {500, 500}});
        // Cuts the first clip down to their common part, 300..500 by 400..500 on the canvas, which
        // is 20 by 10 pixels.
        painter.Clip({{300, 400}, CanvasSize});
        painter.Draw(red, Everywhere);
    }
    // Drawing without a sprite fills the rectangle with plain white. It lies outside both clips,
    // so its 8 by 2 pixels appear only if the scope has ended them.
    painter.Draw({}, {{1000, 1900}, CanvasSize});
    const Bitmap::Pixels& pixels = Painted();
    EXPECT_EQ(std::ranges::count(pixels, Red), 20 * 10);
    EXPECT_EQ(std::ranges::count(pixels, White), 8 * 2);
    // The lower left pixel of the clipped part: canvas y 400 is row 152 from the top, and the row
    // just above that edge is 151.
    EXPECT_EQ(picture.At(30, 151), Red);
}

TEST_F(PictureTest, WhatAnOpaqueImageOverTheWholeCanvasHidesIsLeftOut) {
    const Rect square{{100, 100}, {300, 300}};
    painter.Draw(red, square);
    painter.Draw(disc, Everywhere);
    painter.Draw(blue, Everywhere);
    // A plain rectangle takes six corners, so only the cover is left of the three drawings.
    // Twelve, further down, means that both the square and its cover were kept.
    EXPECT_EQ(painter.Result().corners.size(), 6);
    EXPECT_THAT(Painted(), Each(Blue));

    // What shows through a cover that is see-through, leaves a strip bare, has clear corners or adds light stays.
    const Rect allButAStrip{{}, CanvasSize - Vec2{0, 20}};
    for (const auto& [cover, where, color] : {std::tuple{blue, Everywhere, Color{1, 1, 1, 0.5f}},
                                              {blue, allButAStrip, Color{}},
                                              {disc, Everywhere, Color{}}}) {
        painter.Draw(red, square);
        painter.Draw(cover, where, color);
        EXPECT_EQ(painter.Result().corners.size(), 12);
        Painted();
    }
    painter.Draw(red, square);
    painter.SetAdditive(true);
    painter.Draw(blue, Everywhere);
    EXPECT_EQ(painter.Result().corners.size(), 12);
}

TEST_F(PictureTest, ASoftDrawingIsRasterisedWithItsShareOfThePixels) {
    std::string problem;
    const Sprite soft(PerGame<ArtLibrary>().Add(
        "soft", R"(<svg viewBox="0 0 120 120" data-detail="0.5"><circle cx="60" cy="60" r="40" fill="#fff"/></svg>)",
        problem));
    const auto widthInAtlas = [&](Sprite sprite) {
        painter.Draw(sprite, {{0, 0}, {1000, 1000}});
        // Here minmax returns copies of the corners, so both stay valid when Painted starts a new
        // list.
        const auto [low, high] =
            std::ranges::minmax(painter.Result().corners, {}, [](const auto& c) { return c.uv.x; });
        Painted();
        // The factor drops out of the comparison below, which divides one width by the other.
        return (high.uv.x - low.uv.x) * 4096;
    };
    EXPECT_NEAR(widthInAtlas(soft) / widthInAtlas(disc), 0.5f, 0.05f);
}

TEST_F(PictureTest, AScaleTweenNeedsAFewImagesOnceAndAResizeDropsThem) {
    const auto grow = [&] {
        // About 120 different scales go by, yet six images at most may be made for them: an image
        // has to serve a range of sizes.
        for (float scale = 0; scale < 1.2f; scale += 0.01f) {
            painter.Begin(1080, 1920);
            painter.SetTransform(Affine::From(CanvasSize / 2, 0, {scale, scale}));
            painter.Draw(disc, disc.Frame());
        }
        return painter.Images().AddedCount();
    };
    const int images = grow();
    EXPECT_LE(images, 6);
    // The count is a running total, so an equal number means that the second run found all its
    // images ready.
    EXPECT_EQ(grow(), images);

    painter.Begin(540, 960);
    EXPECT_EQ(painter.Images().PixelCount(), 0);
}

TEST_F(PictureTest, GatheredSpritesAreLeftOutUntilRasterisedTogetherAndThenPaintAsEver) {
    const auto paint = [&] {
        painter.Draw(red, {{0, 0}, {540, 1920}});
        painter.SetTransform(Affine::From({810, 960}, 30, {2, 2}));
        painter.Draw(disc, disc.Frame());
        painter.Flash({0, 0, 1, 1}, 0.5f);
        painter.Draw(blue, {{-50, -50}, {50, 50}});
    };
    Painter plain;
    plain.Begin(picture.width, picture.height);
    // Lets an ordinary painter make the expected picture, so that the fixture's own painter has
    // none of these images yet when gathering starts.
    std::swap(plain, painter);
    paint();
    const Bitmap::Pixels expected = Painted();
    std::swap(plain, painter);

    painter.SetGathering(true);
    paint();
    // Three Draw calls gather four entries, so this number isn't the number of sprites drawn.
    EXPECT_EQ(painter.GatheredCount(), 4);
    EXPECT_THAT(Painted(), Each(Black));
    painter.SetGathering(false);
    EXPECT_TRUE(painter.RasteriseGathered());
    // The second call finds nothing left to do and says so by returning false.
    EXPECT_FALSE(painter.RasteriseGathered());

    const int added = painter.Images().AddedCount();
    painter.SetGathering(true);
    paint();
    EXPECT_EQ(painter.GatheredCount(), 0);
    EXPECT_EQ(Painted(), expected);
    EXPECT_EQ(painter.Images().AddedCount(), added);
}

TEST_F(PictureTest, TheAtlasStaysWithinItsBudgetAndKeepsWhatIsInUse) {
    Atlas atlas;
    const Bitmap backdrop(1000, 1000);
    atlas.BeginFrame(0.5f);
    atlas.Add({&atlas, 0}, backdrop);
    for (std::uint64_t i = 1; i < 50; ++i) {
        // Looking the first image up in every frame is what marks it as in use. Image 1 is added
        // once and not asked for again, so it may be dropped when the 50 images of a million
        // pixels each outgrow the budget.
        ASSERT_TRUE(atlas.Find({&atlas, 0}));
        atlas.Add({&atlas, i}, backdrop);
        atlas.BeginFrame(0.5f);
        ASSERT_LE(atlas.PixelCount(), atlas.Budget());
    }
    EXPECT_FALSE(atlas.Find({&atlas, 1}));
}

TEST_F(PictureTest, TheWorldIsDrawnByOrderThenSceneOrderAndAGroupAsOne) {
    LoadScene(R"(
Camera: {Camera: {background: "#000000"}}
Front: {SpriteRenderer: {sprite: red, order: 5}}
Group:
  RenderGroup: {order: 1, color: "#00ffff"}
  children:
    Inner: {SpriteRenderer: {size: [3, 1], order: 99}}
    Under: {SpriteRenderer: {size: [5, 1], color: "#ff00ff"}}
First: {position: [0, 3], SpriteRenderer: {sprite: red}}
Second: {position: [0, 3], SpriteRenderer: {sprite: blue}}
Flashed: {position: [0, -3], SpriteRenderer: {sprite: disc, color: "#ff0000", flash: 1, flashColor: "#0000ff"}}
)");
    // Front's order 5 beats the group's 1. Inner's 99 counts within the group alone, so it covers
    // Under but not Front.
    EXPECT_EQ(ShownAt({0, 0}), Red);
    EXPECT_EQ(ShownAt({1, 0}), (Pixel{0, 255, 255, 255}));
    // Under's magenta times the group's cyan leaves blue. Inner ends at 1.5, so it doesn't reach
    // this point.
    EXPECT_EQ(ShownAt({2, 0}), Blue);
    EXPECT_EQ(ShownAt({0, 3}), Blue);
    EXPECT_EQ(ShownAt({0, -3}), Blue);
    // In the corner of the disc's square but outside its radius of a third of a metre: a flash
    // colours the shape and leaves clear pixels clear.
    EXPECT_EQ(ShownAt({0.45f, -2.55f}), Black);

    At("Second").SetDrawTransform(Affine{.origin = {2, 3}});
    EXPECT_EQ(ShownAt({0, 3}), Red);
    EXPECT_EQ(ShownAt({2, 3}), Blue);
}

TEST_F(PictureTest, LinesFollowTheirObjectsAndTrailsFadeBehindTheirs) {
    LoadScene(R"(
Camera: {Camera: {background: "#000000"}}
A: {position: [-3, 2]}
B: {position: [3, 2]}
Line: {LineRenderer: {follow: [../A, ../B], width: 0.5, color: "#ff0000"}}
Comet: {position: [-3, -2], TrailRenderer: {lifetime: 0.5, width: 0.5, color: "#0000ff"}}
)");
    EXPECT_EQ(ShownAt({0, 2}), Red);
    At("B").SetPosition({3, 5});
    EXPECT_EQ(ShownAt({0, 2}), Black);
    // With B at {3, 5} the middle of the line is {0, 3.5}. No frame has run since the move, so the
    // line must read its objects' positions when it is drawn.
    EXPECT_EQ(ShownAt({0, 3.5f}), Red);

    // Twenty steps of 0.15 take the comet from -3 to 0 in a third of a second. It passed -1 about
    // seven frames ago, so the trail there is partly faded but well within its 0.5 s.
    for (int i = 0; i < 20; ++i, Frames()) At("Comet").SetPosition(At("Comet").Position() + Vec2{0.15f, 0});
    const Pixel behind = ShownAt({-1, -2});
    EXPECT_GT(behind.b, 100);
    EXPECT_EQ(behind.r, 0);
    EXPECT_EQ(ShownAt({-1, -1.5f}), Black);
    RunFor(0.6f);
    EXPECT_EQ(ShownAt({-1, -2}), Black);
}

TEST_F(PictureTest, WorldCanvasesSortAmongSpritesAndScreenCanvasesCoverThem) {
    LoadScene(R"(
Menu: {Canvas: {order: -9}, children: {Hero: {scale: 120, Puppet: {sprite: disc}}}}
Front: {SpriteRenderer: {sprite: red, size: [3, 1], order: 2}}
Sign: {Canvas: {space: World, order: 1}, children: {Board: {size: [600, 120], Image: {sprite: blue}}}}
Back: {SpriteRenderer: {sprite: red, size: [7, 1]}}
)");
    // The menu's order of -9 doesn't put it behind the world, because a screen canvas is drawn
    // over all of it.
    EXPECT_EQ(ShownAt({0, 0}), White);
    EXPECT_EQ(ShownAt({1, 0}), Red);
    // The board's 600 canvas units make 5 metres, so it reaches 2.5 to each side: past Front,
    // which ends at 1.5, and short of Back's 3.5.
    EXPECT_EQ(ShownAt({2, 0}), Blue);
    EXPECT_EQ(ShownAt({3, 0}), Red);
}

TEST_F(PictureTest, AWarmedUpSceneOpensWithNothingLeftToRasterise) {
    AddFile("scenes/cold", R"(
children:
  Hero: {Puppet: {sprite: disc}}
  Menu: {Canvas: {}, children: {Page: {size: 400, Image: {sprite: red}, Label: {text: Play}}}}
)");
    Scene& scene = PerGame<Scene>();
    WarmUp warmUp;
    scene.SetWarmUp([&](const SceneObject& objects) { return warmUp.Advance(objects, painter); });
    scene.LoadInBackground("cold");
    scene.AllowActivation();
    while (scene.Name() != "cold") Frames();

    const int warmed = painter.Images().AddedCount();
    // The size has to be the one used while warming up, since beginning at another size drops the
    // images.
    painter.Begin(picture.width, picture.height);
    DrawScene(painter);
    EXPECT_EQ(painter.DrawCalls(), 1);
    EXPECT_EQ(painter.Images().AddedCount(), warmed);
}

TEST_F(PictureTest, AShakeMovesThePictureButNotTheAimAndEndsEvenWhilePaused) {
    LoadScene(R"(
Camera: {position: [0, 2], Camera: {size: 4}}
Dot: {position: [0, 2], SpriteRenderer: {sprite: red, width: 0.5}}
Sign: {position: [0, 3], Canvas: {space: World}, children: {Board: {size: 60, Image: {sprite: blue}}}}
)");
    Camera& camera = *Camera::Main();
    Time::SetScale(0);
    camera.Shake({Impulse::Shape::Kick, 0.5f}, {1, 0});
    RunFor(0.15f);
    // This camera shows 24 pixels to a metre, so the point sampled is one metre left of the
    // middle, where the dot stood before the kick. The sign one metre above it has moved along.
    EXPECT_EQ(ShownAt({-2, 0}), Red);
    EXPECT_EQ(ShownAt({-2, 2}), Blue);
    // Conversions leave the shake out: 540 + 240 * 1 = 780, as with a still camera.
    EXPECT_EQ(camera.WorldToCanvas({1, 2}), (Vec2{780, 960}));
    EXPECT_EQ(camera.WorldToViewport({-2.25f, 6}), (Vec2{0, 1}));

    RunFor(0.4f);
    EXPECT_EQ(camera.ShakeOffset(), Vec2{});
}

}  // namespace
