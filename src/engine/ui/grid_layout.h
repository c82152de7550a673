#pragma once

#include "engine/ui/layout.h"

namespace Engine {

/// Children in equal cells, row by row from the top left: `GridLayout: {cellSize: [180, 220], spacing: 16, columns:
/// 5}`.
///
/// Without `columns` a row takes as many as fit. A short last row starts under the others, or follows `align` with
/// `alignRows: true`. An item whose `LayoutItem` asks for a larger `minSize` gets it, and reaches over the cells to its
/// right and below, which should then stay empty.
class GridLayout final : public Layout {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;
    void Arrange() override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return _spacing; }

    /// 0 when it takes as many as fit.
    int Columns() const { return _columns; }

private:
    int ColumnsWithin(float width) const;

    /// The length of so many cells side by side.
    float Span(int axis, int cells) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing;
    int _columns = 0;
    bool _alignRows = false;
};

}  // namespace Engine
