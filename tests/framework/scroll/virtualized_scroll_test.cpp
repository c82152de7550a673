/*
 * Scrolls lists and grids that show many entries on a few recycled rows, and checks that the right
 * entry is on the right row whatever moves the content. The spawner makes rows and the updater
 * notes in `entries` which index a row was last given; Shown(), EntryAt() and RunWithoutBlanks()
 * compare those notes with the rows' places on the canvas. LoadList() sets up a list and, if
 * asked, a snapper whose stops are gathered in `snapped`.
 */
#include "framework/scroll/virtualized_scroll.h"

#include <map>
#include <set>

#include "engine/ui/scroll_view.h"
#include "framework/scroll/virtualized_grid_scroll.h"
#include "framework/scroll/virtualized_scroll_snapper.h"
#include "support/pointer_test.h"

namespace Korvane {
namespace {

using testing::ElementsAre;

/// A 500-pixel viewport in the middle of the screen, for rows of 100.
class VirtualizedScrollTest : public PointerTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    VirtualizedScrollTest() { AddFile("test/row", "size: 100"); }

    void Load(std::string_view components, std::string_view content = "{}") {
        // The keys point to rows of the scene that is about to be replaced.
        entries.clear();
        LoadScene(fmt::format(R"(
Canvas:
  Canvas: {{}}
  children:
    List: {{size: 500, {}, children: {{Content: {}}}}}
)",
                              components, content));
    }

    void LoadList(std::string_view keys, int rows, int length, bool snaps = false) {
        // The scroll direction is read from the keys, so they must name a layout; without
        // "Vertical" the view scrolls sideways.
        const bool isVertical = keys.find("Vertical") != keys.npos;
        // The snapper comes first, so that it cannot lean on the list having been enabled before it.
        Load(
            fmt::format("{} ScrollView: {{content: ./Content, vertical: {}, horizontal: {}}}, VirtualizedScroll: "
                        "{{ScrollRect: ., {}}}",
                        snaps ? "VirtualizedScrollSnapper: {virtualizedScroll: ., timeThreshold: 0.5}," : "",
                        isVertical, !isVertical, keys));
        List().Initialize(Spawner("test/row"), Updater(), {100, 100}, rows, length);
        if (snaps) Snapper().onSnap.Add(&List(), [this](int index) { snapped.push_back(index); });
    }

    RecyclingScroll::ItemSpawner Spawner(const std::string& name) {
        // The name is captured by value, because the list goes on calling the spawner after the
        // caller's string is gone.
        return [this, name](SceneObject& parent) { return Instantiate(Data<SceneObject>(name), &parent); };
    }

    RecyclingScroll::ItemUpdater Updater() {
        return [this](SceneObject& row, int index) { entries[&row] = index, ++fills; };
    }

    VirtualizedScroll& List() { return At<VirtualizedScroll>("Canvas/List"); }
    VirtualizedScrollSnapper& Snapper() { return At<VirtualizedScrollSnapper>("Canvas/List"); }
    SceneObject& Content() { return At("Canvas/List/Content"); }

    // A set drops duplicates, so a size equal to the number of rows also shows that no two rows
    // hold the same entry. A row that was never filled makes at() throw.
    std::set<int> Shown() {
        std::set<int> shown;
        for (SceneObject* row : Content().ActiveChildren()) shown.insert(entries.at(row));
        return shown;
    }

    /// What the row drawn over a point of the canvas was last filled with; -1 where there is none.
    int EntryAt(Vec2 point) {
        for (SceneObject* row : Content().ActiveChildren()) {
            if (row->WorldRect().Contains(point)) return entries.at(row);
        }
        return -1;
    }

    /// Runs frames, in each of which every entry in view must be on a row in its own place.
    void RunWithoutBlanks(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            const VirtualizedScroll& list = List();
            const Vec2 origin = Content().Position();
            for (int index = 0; index < list.Length(); ++index) {
                const Vec2 centre = origin + list.GetPosition(index);
                // Half the viewport is 250 and half a row 50, so a row whose centre is less than
                // 300 from the middle reaches into view.
                if (Distance(centre, Middle) < 300) {
                    ASSERT_EQ(EntryAt(centre), index);
                }
            }
        }
    }

    std::map<SceneObject*, int> entries;
    int fills = 0;
    std::vector<int> snapped;
};

TEST_F(VirtualizedScrollTest, TheWindowFollowsTheContentInEveryDirection) {
    const struct {
        std::string_view keys;
        // The way the content moves to bring later entries into view.
        Vec2 forward;
    } cases[] = {
        {"layout: Vertical", {0, 1}},
        {"layout: Vertical, direction: Inverse", {0, -1}},
        {"layout: Horizontal", {-1, 0}},
        {"layout: Horizontal, direction: Inverse", {1, 0}},
    };
    for (const auto& [keys, forward] : cases) {
        SCOPED_TRACE(keys);
        LoadList(keys, 16, 100);
        Content().SetAnchoredPosition(forward * 1000);
        Frames();
        // At 1000 the viewport covers entries 10 to 14. The 16 rows hold 5 to 20, which leaves
        // spare ones on both sides.
        EXPECT_THAT(Shown(), testing::AllOf(testing::SizeIs(16), testing::Contains(5), testing::Contains(20)));
        // Entry 10 is the first in view, and its centre lies 250 less 50 pixels from the middle.
        EXPECT_EQ(EntryAt(Middle + forward * 200), 10);

        fills = 0;
        Content().SetAnchoredPosition(forward * 1100);
        Frames();
        // One row further on, only the row of entry 5 is refilled, now with 21. The others keep
        // their entries and are not updated again.
        EXPECT_EQ(fills, 1);
        EXPECT_EQ(*Shown().rbegin(), 21);

        EXPECT_EQ(List().CalculateTargetPosition(0), Vec2());
        // The centre of entry 50 lies at 5050, and half the viewport less is 4800. Entry 0 would
        // need a negative offset and stays at 0; entry 99 stops at the end, 10,000 less 500.
        EXPECT_EQ(List().CalculateTargetPosition(50), forward * 4800);
        EXPECT_EQ(List().CalculateTargetPosition(99), forward * 9500);
    }
}

TEST_F(VirtualizedScrollTest, TargetsCountSpacingAndTheEndPadding) {
    LoadList("layout: Vertical, spacing: 20, padding: {top: 10, bottom: 30}", 16, 10);
    // Ten rows of 100, nine gaps of 20 and the paddings of 10 and 30.
    EXPECT_EQ(Content().Size().y, 1220);
    // Entry 4 starts at 10 + 4 * 120 = 490. Its centre is at 540, and half the viewport of 500 is
    // taken off.
    EXPECT_EQ(List().CalculateTargetPosition(4).y, 290);
    EXPECT_EQ(List().CalculateTargetPosition(9).y, 750);

    LoadList("layout: Horizontal, spacing: 20", 16, 10);
    EXPECT_EQ(List().CalculateTargetPosition(4).x, -300);
    List().RemoveLength(5);
    // Five entries are left, 580 pixels with their gaps, so the list can move by no more than 80.
    EXPECT_EQ(List().CalculateTargetPosition(4).x, -80);
}

TEST_F(VirtualizedScrollTest, WidePaddingAndAPullPastTheStartLeaveNoBlank) {
    // Six rows are just enough for a viewport of five rows that shows one in part at either edge.
    // A window that is off by one line, through the padding or the pull, would leave a gap.
    LoadList("layout: Vertical, fixedVisibleItems: 0, padding: {top: 230}", 6, 100);
    Down(Middle);
    // The first slide pulls the content back past its start, and the other two carry it forward
    // over the padding.
    for (float travel : {-300, 550, 300}) {
        Slide({0, travel});
        RunWithoutBlanks(1);
    }
}

TEST_F(VirtualizedScrollTest, TenThousandRowsScrollAndSnapWithNoBlank) {
    LoadList("layout: Vertical, fixedVisibleItems: 1, spacing: 20, padding: {top: 10}", 8, 10'000, true);
    for (int start : {3, 5000, 9950}) {
        Snapper().SnapTo(start);
        RunWithoutBlanks(1);
        EXPECT_EQ(EntryAt(Middle), start);

        Fling(Middle, {0, 450});
        RunWithoutBlanks(60);
        // However far the fling runs on, it ends in one snap, with the entry's centre on the
        // middle of the viewport.
        ASSERT_EQ(snapped.size(), 1u);
        EXPECT_GT(snapped[0], start + 10);
        EXPECT_NEAR((Content().Position() + List().GetPosition(snapped[0])).y, Middle.y, 0.25f);
        snapped.clear();
    }
    Snapper().SnapTo(9990);
    Fling(Middle, {0, 450});
    RunWithoutBlanks(120);
    // At the end of the list the last row touches the lower edge, so its centre is 200 below the
    // middle.
    EXPECT_EQ(EntryAt(Middle - Vec2{0, 200}), 9999);
    // Ten thousand entries have passed over the same eight rows, and no further row was made.
    EXPECT_EQ(Content().ChildCount(), 8);
}

TEST_F(VirtualizedScrollTest, ANewDragCancelsTheWaitAndTheSnapUnderWay) {
    LoadList("layout: Vertical", 16, 100, true);
    // The snapper waits 0.5 seconds after a drag. A pause of 0.3 falls within the wait, and one of
    // 0.55 within the movement that follows.
    for (float pause : {0.3f, 0.55f}) {
        Snapper().SnapTo(50);
        Drag(Middle, {0, 140});
        RunFor(pause);
        Down(Middle);
        Slide({0, 200}, 1);
        const Vec2 held = Content().AnchoredPosition();
        RunFor(1);
        // While the pointer is held down nothing may move the content, neither the wait that was
        // cut off nor the snap.
        EXPECT_EQ(Content().AnchoredPosition(), held);
        EXPECT_THAT(snapped, ElementsAre());
        Up();
    }
    RunFor(1);
    // The two drags add up to 340 pixels, or 3.4 rows past entry 50, less what the cancelled snap
    // had pulled back towards 51. The nearest entry is 53.
    EXPECT_THAT(snapped, ElementsAre(53));
}

TEST_F(VirtualizedScrollTest, AListThatJumpedWhileHiddenOpensOnThatEntry) {
    LoadList("layout: Horizontal", 16, 100, true);
    std::vector<int> indices;
    Snapper().onIndexChanged.Add(&List(), [&](int index) { indices.push_back(index); });
    At("Canvas").SetActive(false);
    Snapper().SnapTo(70);
    At("Canvas").SetActive(true);
    RunFor(1);
    // A single change to 70 is heard, with no stop at entry 0 on the way.
    EXPECT_THAT(indices, ElementsAre(70));
    EXPECT_THAT(snapped, ElementsAre(70));
}

TEST_F(VirtualizedScrollTest, WhatTheContentHeldBeforeTheRowsStaysBehindThem) {
    Load(
        "ScrollView: {content: ./Content, vertical: true, horizontal: false}, "
        "VirtualizedScroll: {ScrollRect: ., layout: Vertical}",
        "{children: {Rail: {anchor: fill}}}");
    List().Initialize(Spawner("test/row"), Updater(), {100, 100}, 9, 40);
    // Position 1 is the top. The way down and back makes the list reuse its rows from both ends,
    // which must not push one in front of the rail.
    for (const float position : {1.0f, 0.5f, 0.0f, 1.0f}) {
        List().ScrollRect->SetVerticalPosition(position);
        Frames();
        EXPECT_EQ(Content().Child(0).Name(), "Rail");
    }
    // Back at the top, the first child after the rail holds entry 0, so the rows are in the order
    // of their entries again.
    EXPECT_EQ(entries.at(&Content().Child(1)), 0);
}

TEST_F(VirtualizedScrollTest, AGridKeepsCellsForTheLinesInView) {
    AddFile("test/cell", "{size: 100, anchor: [0, 1]}");
    const struct {
        std::string_view keys;
        // 1001 entries in lines of five need 201 lines of 100 pixels, the last with a single cell.
        Vec2 contentSize;
        Vec2 forward;
        int entryAtTopRight;
    } cases[] = {
        {"constraint: FixedColumnCount", {500, 20'100}, {0, 1}, 54},
        {"constraint: FixedRowCount, startAxis: Vertical", {20'100, 500}, {-1, 0}, 75},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.keys);
        Load(fmt::format("ScrollView: {{content: ./Content}}, VirtualizedGridScroll: "
                         "{{ScrollRect: ., itemSize: 100, constraintCount: 5, childAlignment: Center, {}}}",
                         each.keys),
             "{anchor: top_left}");
        At<VirtualizedGridScroll>("Canvas/List").Initialize(Spawner("test/cell"), Updater(), 30, 1001);
        EXPECT_EQ(Content().Size(), each.contentSize);
        Content().SetAnchoredPosition(each.forward * 1050);
        Frames();
        EXPECT_THAT(Shown(), testing::AllOf(testing::SizeIs(30), testing::Contains(50), testing::Contains(79)));
        EXPECT_EQ(EntryAt(Middle + Vec2{240, 240}), each.entryAtTopRight);
    }
}

}  // namespace
}  // namespace Korvane
