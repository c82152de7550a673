/*
 * Lays entries out in lines of `_constraintCount` cells and converts between index and position.
 * `GetIndexOf()` inverts `GetPosition()`, and `FindWindow()` measures the first cell and the
 * distance between lines with it, so a change to its formula reaches both. `GrowthAxis()` picks
 * the component that counts lines; the other counts places within a line.
 */
#include "framework/scroll/virtualized_grid_scroll.h"

#include "engine/data/fields.h"
#include "engine/ui/scroll_view.h"

namespace Korvane {

void VirtualizedGridScroll::Describe(Fields& f) {
    RecyclingScroll::Describe(f);
    f("itemSize", _itemSize, Required);
    f("spacing", _spacing);
    f("startCorner", _startCorner);
    f("startAxis", _startAxis);
    f("childAlignment", _childAlignment);
    f("constraint", _constraint);
    f("constraintCount", _constraintCount, Positive);
}

void VirtualizedGridScroll::OnLoaded(Fields& f) {
    if (Step().x <= 0 || Step().y <= 0) f.Error("itemSize", "must be positive, with the spacing");
}

void VirtualizedGridScroll::UpdateContentSize() {
    // Rounded up for a last line that is only partly filled: 10 entries in threes need 4 lines.
    const float lines = std::ceil(static_cast<float>(Length()) / _constraintCount);
    Vec2 cells{lines, lines};
    if (_constraint == Constraint::FixedColumnCount) cells.x = _constraintCount;
    if (_constraint == Constraint::FixedRowCount) cells.y = _constraintCount;
    Content().SetSizeDelta(Step() * cells - _spacing + _padding.Total());
}

Vec2 VirtualizedGridScroll::GetPosition(int index) const {
    const auto [line, place] = std::div(index, _constraintCount);
    Vec2 cell;
    cell[GrowthAxis()] = line;
    cell[1 - GrowthAxis()] = place;

    Vec2 position{Step().x * cell.x + _padding.left, -_padding.top - Step().y * cell.y};
    if (_startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight) {
        position.x = -position.x - _itemSize.x + _padding.right;
    }
    if (_startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight) {
        position.y = -position.y - _itemSize.y + _padding.bottom;
    }
    return position + _itemSize * FromTopLeft(_childAlignment) * Vec2{1, -1};
}

int VirtualizedGridScroll::GetIndexFromPosition(float distance) const {
    const bool isVertical = _startAxis == Axis::Vertical;
    const float cells = std::floor(distance / (isVertical ? Step().y : Step().x));
    return CeilToInt(std::abs(isVertical ? cells * _constraintCount : cells));
}

int VirtualizedGridScroll::GetIndexOf(const SceneObject& row) const {
    // Subtracting entry 0 cancels padding and pivot, and the absolute values below drop the
    // direction. With steps of 110, 3 cells a line and a horizontal start axis, an offset of (110,
    // -220) gives 2 * 3 + 1 = 7.
    const Vec2 offset = row.AnchoredPosition() - GetPosition(0);
    const auto cellsAlong = [&](int axis) { return RoundToInt(std::abs(offset[axis]) / Step()[axis]); };
    return cellsAlong(GrowthAxis()) * _constraintCount + cellsAlong(1 - GrowthAxis());
}

RecyclingScroll::Window VirtualizedGridScroll::FindWindow(const SceneObject& row) const {
    const int axis = GrowthAxis();
    const Vec2 anchor = row.LocalPosition() - row.AnchoredPosition();
    const float firstCentre = (anchor + GetPosition(0) + row.LocalRect().Center())[axis];
    // Signed, so that line numbers rise along the grid even where its coordinates fall.
    const float stride = (GetPosition(_constraintCount) - GetPosition(0))[axis];
    const Rect view = Content().LocalToParent().Inverse().Bounds(ScrollRect->Viewport().LocalRect());

    const float middleLine = (view.Center()[axis] - firstCentre) / stride;
    const float reach = (view.Size()[axis] + _itemSize[axis]) / 2 / Step()[axis];
    const int firstLine = FloorToInt(middleLine - reach) + 1;
    const int lineAfter = CeilToInt(middleLine + reach);
    return {firstLine * _constraintCount, lineAfter * _constraintCount - 1};
}

}  // namespace Korvane
