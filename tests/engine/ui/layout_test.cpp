/*
 * Checks rows, columns and grids by comparing each child's box with its parent's. A scene is
 * loaded, a frame lets the layouts run, and the resulting rectangles are compared with values
 * worked out by hand. Layouts nest: a child's size depends on the width it is given, and a
 * parent's height on its children. The last test uses a component that counts its own measurements
 * to show that an unchanged layout costs none.
 */
#include "engine/ui/layout.h"

#include "engine/scene/pool.h"
#include "engine/ui/label.h"
#include "support/scene_test.h"

namespace Engine {
namespace {

/// Counts how often it is measured.
class Gauge final : public Component, public Measurable {
public:
    // The count changes inside a const method, hence the mutable field. Only requests for the
    // width are counted.
    float PreferredWidth() const override { return ++measurements, 50; }
    float PreferredHeight(float) const override { return 50; }

    mutable int measurements = 0;
};

class LayoutTest : public SceneTest {
protected:
    /// Across and down from the top left of the parent, then the size.
    std::array<float, 4> Box(std::string_view path) {
        const Rect rect = At(path).WorldRect();
        const Rect parent = At(path).Parent()->WorldRect();
        // World y points up, so the distance down is taken between the two upper edges.
        return {rect.min.x - parent.min.x, parent.max.y - rect.max.y, rect.Width(), rect.Height()};
    }

    static auto Is(float x, float y, float width, float height) { return testing::ElementsAre(x, y, width, height); }
};

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesGaps) {
    LoadScene(R"(
Row:
  size: [1000, 200]
  RowLayout: {spacing: 10, padding: {left: 20, right: 60, bottom: 40}, align: BottomLeft}
  children:
    A: {size: 100, pivot: [0, 1]}
    B: {size: 60, LayoutItem: {grow: 1, minSize: [200, 0]}}
    Badge: {size: 20, LayoutItem: {ignore: true}}
    C: {size: 160, LayoutItem: {grow: 2}}
)");
    Frames();
    EXPECT_THAT(Box("Row/A"), Is(20, 60, 100, 100));
    // After padding and two gaps 900 remain. A takes 100 and B its minimum of 200, and the other
    // 600 are shared 1 to 2. B gets 200 + 200 and C gets 0 + 400; the 160 that C brings along
    // isn't a starting width.
    EXPECT_THAT(Box("Row/B"), Is(130, 100, 400, 60));
    EXPECT_THAT(Box("Row/C"), Is(540, 0, 400, 160));
    // The ignored badge keeps its own place in the middle and takes neither width nor a gap.
    EXPECT_THAT(Box("Row/Badge"), Is(490, 90, 20, 20));

    At("Row/B").SetActive(false);
    At("Row/A").SetSize({50, 100});
    Frames();
    // Without B one gap goes too: C starts at 20 + 50 + 10 = 80 and gets 1000 - 80 - 60 = 860.
    EXPECT_THAT(Box("Row/C"), Is(80, 0, 860, 160));
}

TEST_F(LayoutTest, NestedLayoutsFollowTheirContentWithinTheFrameOrAtOnce) {
    AddFile("test/cell", "size: 10");
    LoadScene(R"(
Page:
  size: [340, 0]
  ColumnLayout: {stretch: true, spacing: 5, padding: 10}
  SizeToContent: {height: true}
  children:
    Grid: {GridLayout: {cellSize: 100, spacing: 10, align: TopLeft}, SizeToContent: {height: true}}
    Footer: {size: 30}
)");
    for (int i = 0; i < 4; ++i)
        Pool::Spawn(Data<SceneObject>("test/cell"), &At("Page/Grid"))->SetName(std::to_string(i));
    Frames();
    EXPECT_THAT(Box("Page/Grid/2"), Is(220, 0, 100, 100));
    EXPECT_THAT(Box("Page/Grid/3"), Is(0, 110, 100, 100));
    // The inner width of 320 holds three cells, so four need two rows, 210 high. The footer
    // follows at 10 + 210 + 5 = 225.
    EXPECT_THAT(Box("Page/Footer"), Is(10, 225, 320, 30));

    At("Page").SetActive(false);
    Pool::Despawn(At("Page/Grid/0"));
    // The page is inactive and no frame follows, so this call alone must update the grid and the
    // page around it. One row is left: 10 + 100 + 5 + 30 + 10 = 155.
    RebuildLayout(At("Page/Grid"));
    EXPECT_THAT(Box("Page/Grid/3"), Is(220, 0, 100, 100));
    EXPECT_EQ(At("Page").Size().y, 155);
}

TEST_F(LayoutTest, AGridItemWithALargerMinimumReachesOverTheCellsBesideIt) {
    LoadScene(R"(
Grid:
  size: [230, 400]
  GridLayout: {cellSize: 100, spacing: 10, columns: 2, align: TopLeft}
  children:
    A: {size: 5}
    B: {size: 5}
    Wide: {size: 5, LayoutItem: {minSize: [210, 0]}}
)");
    Frames();
    EXPECT_THAT(Box("Grid/B"), Is(110, 0, 100, 100));
    // The minimum of 210 beats the cell's 100, which is just two cells and the gap between them.
    EXPECT_THAT(Box("Grid/Wide"), Is(0, 110, 210, 100));
}

TEST_F(LayoutTest, WrappedTextGetsItsHeightFromTheWidthItIsGiven) {
    LoadScene(R"(
Row:
  size: [500, 0]
  RowLayout: {}
  SizeToContent: {height: true}
  children:
    Icon: {size: [200, 10]}
    Text: {Label: {text: Hi, size: 40, wrap: true}, LayoutItem: {grow: 1}, SizeToContent: {height: true}}
)");
    Frames();
    const float line = At("Row").Size().y;
    // The icon leaves 300 of the 500 for the text. That width has to be known before the height,
    // or the row would keep the height of a single line.
    At<Label>("Row/Text").SetText("Deals six damage to the closest of the enemies");
    Frames();
    EXPECT_GT(At("Row").Size().y, 2.5f * line);
    EXPECT_FALSE(At<Label>("Row/Text").IsClipped());
}

TEST_F(LayoutTest, NothingIsMeasuredWhileNothingChanges) {
    // A scene can name the component only after it is registered.
    Register<Gauge>();
    LoadScene("Row: {RowLayout: {}, children: {Item: {Gauge: {}, SizeToContent: {width: true}}}}");
    Frames();
    const Gauge& gauge = At<Gauge>("Row/Item");
    // Reads and clears the count in one go. It must be above zero first, or the final zero would
    // prove nothing.
    EXPECT_GT(std::exchange(gauge.measurements, 0), 0);
    // Moving the row and scaling the item change no size that the layout depends on.
    At("Row").SetPosition({5, 5});
    At("Row/Item").SetLocalScale(2);
    Frames(10);
    EXPECT_EQ(gauge.measurements, 0);
}

}  // namespace
}  // namespace Engine
