/*
 * Drags and scrolls a row of four cards to check where a snapper lets it rest and that a locked
 * view ignores the player, and also tests the in-view arithmetic of ScrollHelper and two sliding
 * backgrounds. The tests post pointer input, run frames until the content has settled and then
 * read its offset through Scrolled().
 */
#include "framework/scroll/scroll_snapper.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/scroll_helper.h"
#include "support/pointer_test.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

class ScrollTest : public PointerTest {
protected:
    /// Four 400-pixel cards behind a window of 400 in the middle of the screen.
    void LoadCards(std::string_view components) {
        // Doubled braces come out of the format as single ones. The components land at an indent
        // of six spaces, which a caller that passes several lines must keep up.
        LoadScene(fmt::format(R"(
Canvas:
  Canvas: {{}}
  children:
    Cards:
      size: 400
      {}
      children:
        Content:
          anchor: left
          size: [1600, 400]
          RowLayout: {{}}
          children: {{A: {{size: 400}}, B: {{size: 400}}, C: {{size: 400}}, D: {{size: 400}}}}
)",
                              components));
        // Places the cards now, so that a drag can follow without a frame in between.
        RebuildLayout(At("Canvas"));
    }

    // The content moves left as the view goes forward, so the sign is turned to make progress
    // positive.
    float Scrolled() { return -At("Canvas/Cards/Content").AnchoredPosition().x; }
};

TEST(ScrollHelper, BringsAnElementInFromEitherSide) {
    EXPECT_EQ(ScrollHelper::GetAnchorValue(200, 500, -900, 100), 450);
    EXPECT_EQ(ScrollHelper::GetAnchorValue(200, 500, -150, 100), 100);
    // For a position that IsInView accepts, the third argument comes back unchanged. The other two
    // lie out of view on opposite sides.
    EXPECT_EQ(ScrollHelper::GetAnchorValue(200, 500, -400, 100), -400);
    EXPECT_FALSE(ScrollHelper::IsInView(200, 500, -900, 100));
    EXPECT_FALSE(ScrollHelper::IsInView(200, 500, -150, 100));
    EXPECT_TRUE(ScrollHelper::IsInView(200, 500, -400, 100));
}

TEST_F(ScrollTest, ASnapperSettlesOnTheNearestCardAndTheFirstRestsAtZero) {
    LoadCards(
        "ScrollView: {content: ./Content, horizontal: true, vertical: false}\n      ScrollSnapper: {scrollRect: ., "
        "offset: 30}");
    std::vector<std::pair<int, int>> changes;
    ScrollSnapper& snapper = At<ScrollSnapper>("Canvas/Cards");
    snapper.onIndexChanged.Add(&snapper, [&](int from, int to) { changes.emplace_back(from, to); });

    Drag({540, 960}, {-700, 0});
    RunFor(1);
    // At 700 the nearest card is the third, which starts at 800, and the offset adds 30. The first
    // card rests at 0 without it.
    EXPECT_EQ(Scrolled(), 830);

    // Halfway between two cards the earlier one wins.
    Drag({540, 960}, {630, 0});
    RunFor(1);
    // 830 less 630 leaves 200, midway between the card starts 0 and 400.
    EXPECT_EQ(Scrolled(), 0);
    // The change from -1 to 0 is heard although the listener came after loading, so the first
    // index is set in a later frame.
    EXPECT_THAT(changes, ElementsAre(std::pair(-1, 0), std::pair(0, 2), std::pair(2, 0)));
}

TEST_F(ScrollTest, OnlyCodeMovesALockedView) {
    LoadCards("LockedScrollView: {content: ./Content, horizontal: true}");
    Drag({540, 960}, {-700, 0});
    // Puts the pointer over the cards, so that the wheel is turned on the view and not beside it.
    Input::PostPointerMove({540, 960});
    Input::PostWheel({3, 0});
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);
    At<ScrollView>("Canvas/Cards").SetHorizontalPosition(1);
    // Position 1 is the far end: 1600 pixels of cards less the window of 400.
    EXPECT_EQ(Scrolled(), 1200);
}

TEST_F(ScrollTest, BackgroundsSlideWithGameTime) {
    LoadScene(R"(
Raw: {Image: {mode: Tile, tileOffset: [0, 0.5]}, ScrollRawImage: {rawImage: ., scrollSpeed: 2}}
Tiled: {Image: {mode: Tile}, ScrollTiledImage: {image: .}}
Bare: {ScrollRawImage: {}}
)");
    // Sixty frames are one second of game time, so the offset moves by the speed itself: 2 where
    // it is given and 1 by default. The y offset of 0.5 stays as it was.
    Frames(60);
    EXPECT_LT(Distance(At<Image>("Raw").tileOffset, {2, 0.5}), 0.001f);
    EXPECT_LT(Distance(At<Image>("Tiled").tileOffset, {1, 0}), 0.001f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("RawImage component is not assigned."));
}

}  // namespace
}  // namespace Korvane
