/*
 * Measures and places children in a grid of equal steps. ColumnsWithin settles the number of
 * columns for both PreferredHeight and Arrange, so the two agree on the rows for a given width.
 * Span turns a number of cells into a length.
 */
#include "engine/ui/grid_layout.h"

#include "engine/data/fields.h"

namespace Engine {

namespace {

// Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. Needs at least one column.
int RowsFor(int cells, int columns) { return (cells + columns - 1) / columns; }

/// A cell's size, or the larger `minSize` of the item's `LayoutItem`.
Vec2 SizeOf(const SceneObject& item, Vec2 cell) {
    const Ref<LayoutItem> wish = item.Get<LayoutItem>();
    if (!wish || !wish->IsEnabled()) return cell;
    return {std::max(cell.x, wish->minSize.x), std::max(cell.y, wish->minSize.y)};
}

}  // namespace

void GridLayout::Describe(Fields& f) {
    Layout::Describe(f);
    f("cellSize", _cellSize);
    f("spacing", _spacing);
    f("columns", _columns, NonNegative);
    f("alignRows", _alignRows);
}

void GridLayout::OnLoaded(Fields& f) {
    if (_cellSize.x <= 0 || _cellSize.y <= 0) f.Error("cellSize", "must be positive");
}

void GridLayout::SetCellSize(Vec2 size) {
    if (std::exchange(_cellSize, size) != size) InvalidateLayout(Owner());
}

int GridLayout::ColumnsWithin(float width) const {
    if (_columns > 0) return _columns;
    // A row that fits exactly must not lose a cell to rounding.
    constexpr float Slack = 0.01f;
    // One spacing is added because the last cell has none after it. Cells of 180 with spacing 16
    // in a width of 572 without padding give 588.01 / 196, so 3 columns.
    const float room = width - padding.Total().x + _spacing.x + Slack;
    // At least one column, so that RowsFor does not divide by zero, and at most one for each unit
    // of room.
    return std::clamp(FloorToInt(room / (_cellSize.x + _spacing.x)), 1, static_cast<int>(std::max(room, 1.0f)));
}

float GridLayout::Span(int axis, int cells) const {
    // Three cells of 180 with spacing 16 span 572; no cells span 0 rather than minus one spacing.
    return cells > 0 ? cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

float GridLayout::PreferredWidth() const {
    // Without a fixed number of columns the wish is for all items in one row.
    return Span(0, _columns > 0 ? _columns : static_cast<int>(Items().size())) + padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return Span(1, RowsFor(static_cast<int>(Items().size()), ColumnsWithin(width))) + padding.Total().y;
}

void GridLayout::Arrange() {
    const std::vector<SceneObject*> items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsWithin(Owner().Size().x);
    for (int i = 0; i < count; ++i) {
        const auto [row, column] = std::div(i, columns);
        // With 7 items in 3 columns the last row counts min(3, 7 - 6) = 1 cell and is aligned by
        // that width.
        const int across = _alignRows ? std::min(columns, count - row * columns) : columns;
        const Vec2 corner =
            (InnerSize() - Vec2{Span(0, across), Span(1, RowsFor(count, columns))}) * FromTopLeft(align);
        const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        Place(*items[i], corner + cell * (_cellSize + _spacing), SizeOf(*items[i], _cellSize));
    }
}

}  // namespace Engine
