#pragma once

#include "framework/scroll/recycling_scroll.h"

namespace Korvane {

/// A recycled grid: `constraintCount` cells of `itemSize` along `startAxis`, and as many such lines as it takes.
///
/// It leaves anchors and pivots to the data: anchor the cells at the content's `startCorner`, and let
/// `childAlignment` say where their pivot is. It needs cells for every line in view, and one line more.
class VirtualizedGridScroll final : public RecyclingScroll {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(const ItemSpawner& itemSpawner, ItemUpdater onUpdateItem, int amountToSpawn, int length) {
        Populate(itemSpawner, std::move(onUpdateItem), amountToSpawn, length);
    }

    /// How many entries `distance` spans along the start axis; down a vertical one, each cell counts as a whole line.
    int GetIndexFromPosition(float distance) const;

    void UpdateContentSize() override;
    void PositionItem(SceneObject& row, int index) const override { row.SetAnchoredPosition(GetPosition(index)); }
    int GetIndexOf(const SceneObject& row) const override;

private:
    Window FindWindow(const SceneObject& row) const override;
    Vec2 GetPosition(int index) const;
    Vec2 Step() const { return _itemSize + _spacing; }

    /// The axis along which line follows line.
    int GrowthAxis() const { return _startAxis == Axis::Horizontal ? 1 : 0; }

    Vec2 _itemSize;
    Vec2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Placement _childAlignment = Placement::TopLeft;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 0;
};

ENUM_NAMES(VirtualizedGridScroll::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
ENUM_NAMES(VirtualizedGridScroll::Axis, Horizontal, Vertical);
ENUM_NAMES(VirtualizedGridScroll::Constraint, Flexible, FixedColumnCount, FixedRowCount);

}  // namespace Korvane
