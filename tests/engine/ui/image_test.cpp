/*
 * Draws an image with different fill settings and reads single pixels from a screenshot to see
 * which part is covered. Each case names one point that must be lit and one that must stay dark,
 * chosen close to the edge of the fill where that is useful.
 */
#include "engine/platform/screenshot.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

using ImageTest = SceneTest;

TEST_F(ImageTest, FillsCoverTheRightPart) {
    const struct {
        std::string_view image;
        /// In canvas pixels from the middle of the 800 x 200 image.
        Vec2 covered;
        Vec2 bare;
    } cases[] = {
        {"fillAmount: 0.25", {-220, 80}, {-180, 0}},
        {"fillAmount: 0.25, fill: FromRight", {220, 0}, {180, 0}},
        {"fillAmount: 0.25, fill: FromTop", {0, 70}, {0, 30}},
        {"fillAmount: 0.3, fill: Clockwise", {380, -15}, {100, -80}},
        {"fillAmount: 0.3, fill: Anticlockwise", {-380, 80}, {100, 80}},
        {"sprite: ui/circle, mode: Fit", {80, 0}, {120, 0}},
        // The corner of a half-full bar is as round as a full one's.
        {"sprite: ui/bar_fill, unit: 20, fillAmount: 0.5", {-20, 0}, {-10, 90}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.image);
        LoadScene(fmt::format("Canvas: {{Canvas: {{}}, children: {{Bar: {{size: [800, 200], Image: {{{}}}}}}}}}",
                              each.image));
        Screenshot screenshot(216, 384);
        const Bitmap& shot = screenshot.Take();
        const auto isLit = [&](Vec2 at) {
            // The shot is a fifth of the canvas and its rows run downwards. The point (-220, 80)
            // is therefore column 108 - 44 = 64 in row 192 - 16 = 176.
            return shot.pixels[RoundToInt(192 - at.y / 5) * 216 + RoundToInt(108 + at.x / 5)].g > 128;
        };
        EXPECT_TRUE(isLit(each.covered));
        EXPECT_FALSE(isLit(each.bare));
    }
}

}  // namespace
}  // namespace Engine
