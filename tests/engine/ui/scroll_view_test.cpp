/*
 * Drives a scrolling list with touches, flings, the wheel and calls from code. The fixture builds
 * the rows, pauses game time and runs a frame, so the content has its full height before a test
 * begins, and whatever moves afterwards runs on real time. The scrolled distance is the content's
 * anchored y: 0 at the top and growing towards the end. The vertical position runs the other way,
 * from 1 at the top to 0 at the end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/pointer_test.h"

namespace Engine {
namespace {

/// A list of twenty 200-pixel rows behind a 1000-pixel window in the middle of the screen, with the game paused.
class ScrollViewTest : public PointerTest {
protected:
    static constexpr Vec2 Middle{540, 960};
    // Twenty rows of 200 make 4000, less the window's 1000.
    static constexpr float End = 3000;

    ScrollViewTest() {
        AddFile("test/row", R"(
size: 200
Button: {}
children:
  Text: {anchor: fill, Label: {size: 90, outline: 0.15, outlineColor: "#0000ff"}}
)");
        LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    List:
      size: 1000
      Mask: {}
      ScrollView: {content: ./Content}
      children:
        Content: {anchor: fill_top, ColumnLayout: {stretch: true}, SizeToContent: {height: true}}
)");
        for (int i = 0; i < 20; ++i) {
            const Ref<Button> row = Instantiate(Data<Button>("test/row"), &View().Content());
            row->Owner().GetInChildren<Label>()->SetText(fmt::format("Row <color=#ff0000>{}</color>", i));
            // The index is captured by value, so each row reports its own number.
            row->onClick.Add(row.Get(), [this, i] { taps.push_back(i); });
        }
        Time::SetScale(0);
        Frames();
    }

    ScrollView& View() { return At<ScrollView>("Canvas/List"); }
    float Scrolled() { return View().Content().AnchoredPosition().y; }

    std::vector<int> taps;
};

TEST_F(ScrollViewTest, OutlinedRichTextTakesDragsAndTaps) {
    Tap(Middle);
    Drag(Middle, {30, 500});
    // Content follows the finger one to one, and the drag that began on row 2 doesn't tap it.
    EXPECT_NEAR(Scrolled(), 500, 0.01f);
    Tap(Middle + Vec2{0, 50});
    Tap({540, 1500});
    // The window's top is at 1460. The first tap is 500 below it, in row 2; the next is 450 below
    // plus 500 scrolled, 950, in row 4. The tap at 1500 lies above the window, where the masked
    // rows must not react.
    EXPECT_THAT(taps, testing::ElementsAre(2, 4));

    const std::vector<Interface::VisibleLabel> labels = Interface::VisibleLabels();
    // The window shows 500 to 1500 of the content, which touches rows 2 to 7. Their texts are
    // reported without tags.
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels.front().text, "Row 2");
    EXPECT_EQ(Interface::VisibleControls().back().text, "Row 7");

    // The window's edges run through the text of those two rows.
    Screenshot screenshot(540, 960);
    const Bitmap& shot = screenshot.Take();
    const auto rowsWith = [&](Pixel color) {
        std::vector<int> rows;
        for (int i = 0; i < 540 * 960; ++i) {
            if (shot.pixels[i] == color) rows.push_back(i / 540);
        }
        return rows.empty() ? std::pair(0, 0) : std::pair(rows.front(), rows.back());
    };
    // At half size the window's top is (1920 - 1460) / 2 = 230, and 500 pixel rows end at 729.
    // Both the letters and their outline must be cut exactly there.
    EXPECT_EQ(rowsWith({255, 0, 0, 255}), std::pair(230, 729));
    EXPECT_EQ(rowsWith({0, 0, 255, 255}), std::pair(230, 729));
}

TEST_F(ScrollViewTest, AFlingGlidesAndTheTouchThatStopsItTapsNothing) {
    Fling(Middle, {0, 200});
    Frames(10);
    const float caught = Scrolled();
    EXPECT_GT(caught, 400);
    // This touch stops the glide, so the list stays where it was caught and the row below the
    // finger gets no click.
    Tap(Middle);
    RunFor(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(taps, testing::IsEmpty());
}

TEST_F(ScrollViewTest, TheEdgesGiveAndSpringBackExactly) {
    Down(Middle);
    Slide({0, -400});
    // Past the edge the content follows by less than the finger's 400.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
    Up();
    RunFor(1.5f);
    EXPECT_EQ(Scrolled(), 0);

    // Starts at 2700, near enough to the end for the fling to run past it. Afterwards the position
    // must be exact and the velocity zero.
    View().SetVerticalPosition(0.1f);
    Fling(Middle, {0, 400});
    RunFor(2);
    EXPECT_EQ(Scrolled(), End);
    EXPECT_EQ(View().Velocity(), Vec2());
}

TEST_F(ScrollViewTest, TheWheelScrollsAndStopsAtTheEnd) {
    Input::PostPointerMove(Middle);
    Input::PostWheel({0, -2});
    RunFor(1);
    // Two steps of the wheel scroll 360, or 180 each.
    EXPECT_NEAR(Scrolled(), 360, 0.01f);
    Input::PostWheel({0, -100});
    RunFor(1);
    EXPECT_NEAR(Scrolled(), End, 0.01f);
}

TEST_F(ScrollViewTest, MovesMadeByCodeAreReportedOnce) {
    std::vector<float> reports;
    View().onValueChanged.Add(&View(), [&](Vec2 position) { reports.push_back(position.y); });
    View().Content().SetAnchoredPosition({0, End / 4});
    Frames(3);
    Instantiate(Data<Button>("test/row"), &View().Content());
    // The row was added just before, without a frame in between, so the jump must already count
    // its height and reach 3200.
    View().SetVerticalPosition(0);
    Frames(3);
    // Scrolling a quarter of the way gives 1 - 0.25 = 0.75. The longer content also shifts the
    // proportion, but that must not add a report of its own.
    EXPECT_THAT(reports, testing::ElementsAre(0.75f, 0));
    EXPECT_EQ(Scrolled(), End + 200);
}

TEST_F(ScrollViewTest, ADragGoesToTheListThatRunsItsWay) {
    AddFile("test/shelf", R"(
size: 400
ScrollView: {content: ./Content, horizontal: true, vertical: false}
children:
  Content: {anchor: left, size: [3000, 400]}
)");
    const Ref<ScrollView> shelf = Instantiate(Data<ScrollView>("test/shelf"), &View().Content());
    shelf->Owner().SetSiblingIndex(0);
    Frames();
    // Mostly sideways, so the shelf takes the whole drag and the list gets none of its 100
    // upwards. The next drag is mostly upwards and goes to the list alone.
    Drag({540, 1200}, {-300, 100});
    Drag({540, 1200}, {-100, 200});
    EXPECT_NEAR(shelf->Content().AnchoredPosition().x, -300, 0.01f);
    EXPECT_NEAR(Scrolled(), 200, 0.01f);
}

}  // namespace
}  // namespace Engine
