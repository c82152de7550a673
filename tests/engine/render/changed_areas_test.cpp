/*
 * Checks how ChangedAreas compares a frame's DrawList with the one before it and answers with the
 * pixel rectangles to repaint. Find both answers and remembers the list it was given, so the order
 * of calls matters: a test first hands over a baseline frame and then judges the answer to the
 * next one.
 */
#include "engine/render/changed_areas.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int MostAreas = 4;

/// A list of upright squares, each `size` pixels from its top left corner.
DrawList Squares(std::initializer_list<Vec2> corners, float size = 20, Pixel color = {255, 255, 255, 255}) {
    // The page is static so that lists made by separate calls name the same page address, and so
    // that the pointer in the batch outlives this call.
    static const AtlasPage page;
    DrawList list;
    list.batches.push_back({&page, 0, 0});
    for (const Vec2 at : corners) {
        // The offset doubles as the texture coordinate. A square becomes six corners: two
        // triangles sharing the diagonal from {0, 0} to {1, 1}.
        const auto corner = [&](Vec2 offset) { return DrawList::Corner{at + offset * size, offset, color}; };
        list.corners.insert(list.corners.end(), {corner({0, 0}), corner({1, 0}), corner({1, 1})});
        list.corners.insert(list.corners.end(), {corner({0, 0}), corner({1, 1}), corner({0, 1})});
    }
    list.batches.back().cornerCount = static_cast<int>(list.corners.size());
    return list;
}

// The right and bottom edges lie outside an area: x 400 with width 20 holds 400 to 419.
bool Covers(const std::vector<PixelArea>& areas, Vec2 point) {
    return std::ranges::any_of(areas, [&](const PixelArea& area) {
        return point.x >= area.x && point.x < area.x + area.width && point.y >= area.y &&
               point.y < area.y + area.height;
    });
}

int PixelsOf(const std::vector<PixelArea>& areas) {
    int pixels = 0;
    for (const PixelArea& area : areas) pixels += area.width * area.height;
    return pixels;
}

TEST(ChangedAreasTest, TheFirstFrameAndOneAfterAForgetOrAResizeAreChangedEverywhereAndAStillOneNowhere) {
    ChangedAreas changes;
    const DrawList list = Squares({{100, 100}});
    const std::vector<PixelArea> whole{{0, 0, Width, Height}};
    const auto matches = [&](const std::vector<PixelArea>& areas, const std::vector<PixelArea>& expected) {
        return std::ranges::equal(areas, expected, [](const PixelArea& a, const PixelArea& b) {
            return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
        });
    };
    EXPECT_TRUE(matches(changes.Find(list, Width, Height, MostAreas), whole));
    EXPECT_TRUE(changes.Find(list, Width, Height, MostAreas).empty());
    changes.Forget();
    EXPECT_TRUE(matches(changes.Find(list, Width, Height, MostAreas), whole));
    EXPECT_TRUE(matches(changes.Find(list, Width, Height + 1, MostAreas), {{0, 0, Width, Height + 1}}));
}

TEST(ChangedAreasTest, AMovedShapeChangesWhereItWasAndWhereItIsAndNothingElse) {
    ChangedAreas changes;
    changes.Find(Squares({{100, 100}, {400, 800}}), Width, Height, MostAreas);
    // The second square leaves 400..420 by 800..820 for 300..320 by 600..620. One box round both
    // places has 120 * 220 = 26400 pixels, still under the limit of 64800, so merging the two is
    // allowed.
    const std::vector<PixelArea> areas = changes.Find(Squares({{100, 100}, {300, 600}}), Width, Height, MostAreas);
    EXPECT_TRUE(Covers(areas, {405, 805}));
    EXPECT_TRUE(Covers(areas, {319, 619}));
    EXPECT_FALSE(Covers(areas, {110, 110}));
    EXPECT_LT(PixelsOf(areas), Width * Height / 8);
}

TEST(ChangedAreasTest, AChangeOfColourOrOfWhatIsInFrontCounts) {
    ChangedAreas changes;
    changes.Find(Squares({{100, 100}, {110, 110}}), Width, Height, MostAreas);
    EXPECT_TRUE(Covers(changes.Find(Squares({{100, 100}, {110, 110}}, 20, {255, 0, 0, 255}), Width, Height, MostAreas),
                       {115, 115}));
    // The frame before held the same two red squares in the other order. {115, 115} lies in their
    // overlap, 110 to 120, where the order decides what is seen.
    EXPECT_TRUE(Covers(changes.Find(Squares({{110, 110}, {100, 100}}, 20, {255, 0, 0, 255}), Width, Height, MostAreas),
                       {115, 115}));
}

TEST(ChangedAreasTest, ScatteredChangesComeInNoMoreAreasThanAskedForAndTheAreasDoNotOverlap) {
    ChangedAreas changes;
    const auto spread = [](float shift) {
        return Squares(
            {{10 + shift, 10}, {500 - shift, 200}, {10 + shift, 400}, {500 - shift, 600}, {10, 900 - shift}});
    };
    for (const int most : {1, 2, 3, 32}) {
        // Sets the baseline again, since the turn before left the shifted squares remembered.
        changes.Find(spread(0), Width, Height, MostAreas);
        const std::vector<PixelArea> areas = changes.Find(spread(5), Width, Height, most);
        EXPECT_LE(static_cast<int>(areas.size()), most);
        // These points lie in the old squares but outside the new ones: the first square moves
        // from 10..30 to 15..35, so 11 is covered just by where it was.
        for (const Vec2 was : {Vec2{11, 11}, Vec2{519, 219}, Vec2{11, 411}, Vec2{519, 619}, Vec2{11, 919}}) {
            EXPECT_TRUE(Covers(areas, was)) << most;
        }
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const PixelArea& a = areas[i];
                const PixelArea& b = areas[j];
                // Two areas are apart if one ends at or before the start of the other on either
                // axis, so touching edges are allowed.
                EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                            b.y + b.height <= a.y);
            }
        }
    }
}

}  // namespace
