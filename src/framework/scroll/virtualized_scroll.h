#pragma once

#include "framework/scroll/recycling_scroll.h"

namespace Korvane {

/// A recycled list in one line. Its rows have their pivot in the middle.
///
///     VirtualizedScroll: {ScrollRect: ., layout: Vertical, direction: Inverse, spacing: 20, fixedVisibleItems: 2}
///
/// It needs as many rows as fit the viewport, plus 2 x `fixedVisibleItems` + 1, rounded up. `CalculateTargetPosition`
/// takes no account of the leading padding: an entry ends up exactly in the middle when that padding is `spacing` in
/// a horizontal list, and half of it in a vertical one.
class VirtualizedScroll final : public RecyclingScroll {
public:
    enum class LayoutType { Horizontal, Vertical };

    /// A list starts at the top or the left by default.
    enum class Direction { Default, Inverse };

    void Describe(Fields& f) override;

    /// Leaves the view at its top left whatever the direction. Calling it again adds more rows.
    void Initialize(const ItemSpawner& itemSpawner, ItemUpdater onUpdateItem, Vec2 itemSize, int amountToSpawn,
                    int length);

    /// The anchored position of an entry's row.
    Vec2 GetPosition(int index) const;

    /// How many whole entries `distance` spans.
    int GetIndexFromPosition(float distance) const;

    /// The anchored position of the content that centres an entry, as far as the list's ends allow.
    Vec2 CalculateTargetPosition(int targetIndex) const;

    void UpdateContentSize() override;
    void PositionItem(SceneObject& row, int index) const override;
    int GetIndexOf(const SceneObject& row) const override;

private:
    Window FindWindow(const SceneObject&) const override;

    int Axis() const { return _layout == LayoutType::Horizontal ? 0 : 1; }
    float Step() const { return _itemSize[Axis()] + _spacing; }

    /// The way the list runs along its axis: 1 or -1.
    float Way() const { return (_layout == LayoutType::Horizontal) == (_direction == Direction::Default) ? 1 : -1; }

    /// The padding at the side towards which `way` points.
    float PaddingTowards(float way) const;

    /// The middle of the content's edge at which the list starts, as an anchor.
    Vec2 StartAnchor() const;

    /// The entry at a distance from that edge.
    int IndexAt(float distance) const;

    int _fixedVisibleItems = 5;
    LayoutType _layout = LayoutType::Horizontal;
    Direction _direction = Direction::Default;
    float _spacing = 0;
    Vec2 _itemSize;
};

ENUM_NAMES(VirtualizedScroll::LayoutType, Horizontal, Vertical);
ENUM_NAMES(VirtualizedScroll::Direction, Default, Inverse);

}  // namespace Korvane
