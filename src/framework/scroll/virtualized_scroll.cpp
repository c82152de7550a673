/*
 * Places the rows of a one-line list and works out which entries the viewport shows. Distances are
 * measured from the edge at which the list starts, and `Way()` turns them into signed coordinates
 * and back. `Initialize()` puts the content's pivot and anchors on that edge, which the
 * conversions rely on. `GetPosition()` maps an index to a row's middle, and `IndexAt()` leads from
 * a distance back to an index.
 */
#include "framework/scroll/virtualized_scroll.h"

#include "engine/data/fields.h"
#include "engine/ui/scroll_view.h"

namespace Korvane {

void VirtualizedScroll::Describe(Fields& f) {
    RecyclingScroll::Describe(f);
    f("fixedVisibleItems", _fixedVisibleItems, NonNegative);
    f("layout", _layout, Required);
    f("direction", _direction);
    f("spacing", _spacing);
}

void VirtualizedScroll::Initialize(const ItemSpawner& itemSpawner, ItemUpdater onUpdateItem, Vec2 itemSize,
                                   int amountToSpawn, int length) {
    _itemSize = itemSize;
    Check(Step() > 0, "the rows of a recycled list need a size");

    const int across = 1 - Axis();
    Rect anchors{StartAnchor(), StartAnchor()};
    anchors.min[across] = 0;
    anchors.max[across] = 1;
    Content().SetAnchors(anchors.min, anchors.max);
    Content().SetPivot(StartAnchor());
    Populate(itemSpawner, std::move(onUpdateItem), amountToSpawn, length);
}

void VirtualizedScroll::UpdateContentSize() {
    Vec2 size = Content().SizeDelta();
    size[Axis()] = Step() * Length() - _spacing + _padding.Total()[Axis()];
    Content().SetSizeDelta(size);
}

Vec2 VirtualizedScroll::GetPosition(int index) const {
    Vec2 position;
    // With 10 of leading padding, rows of 100 and a spacing of 20, entry 2 of a list that runs
    // down is at -(10 + 50 + 240) = -300.
    position[Axis()] = Way() * (PaddingTowards(-Way()) + _itemSize[Axis()] / 2 + Step() * index);
    return position;
}

void VirtualizedScroll::PositionItem(SceneObject& row, int index) const {
    row.SetAnchors(StartAnchor(), StartAnchor());
    row.SetAnchoredPosition(GetPosition(index));
}

int VirtualizedScroll::GetIndexFromPosition(float distance) const {
    // A negative distance comes out positive: -50 at a step of 120 gives 1, hence the limit at 0
    // in `IndexAt()`.
    return CeilToInt(std::abs(std::floor(distance / Step())));
}

// Neither the padding nor a pull past the start may count as entries, or rows in plain view would go blank.
int VirtualizedScroll::IndexAt(float distance) const {
    return GetIndexFromPosition(std::max(distance - PaddingTowards(-Way()), 0.0f));
}

int VirtualizedScroll::GetIndexOf(const SceneObject& row) const { return IndexAt(Way() * row.LocalPosition()[Axis()]); }

RecyclingScroll::Window VirtualizedScroll::FindWindow(const SceneObject&) const {
    const float scrolled = -Way() * Content().AnchoredPosition()[Axis()];
    const float viewport = ScrollRect->Viewport().Size()[Axis()];
    // Scrolled by 250 with a viewport of 400, no padding, a step of 120 and 2 extra rows, entries
    // 2 and 5 widen to 0 and 7.
    return {IndexAt(scrolled) - _fixedVisibleItems, IndexAt(scrolled + viewport) + _fixedVisibleItems};
}

Vec2 VirtualizedScroll::CalculateTargetPosition(int targetIndex) const {
    const int axis = Axis();
    const float viewport = ScrollRect->Viewport().Size()[axis];
    const float lead = _layout == LayoutType::Vertical ? _spacing / 2 : _spacing;
    const float scrolled = Step() * targetIndex + _itemSize[axis] / 2 + lead - viewport / 2;
    // Kept from going below 0, as `std::clamp` needs ordered bounds; at a limit of 0 the view
    // stays at the list's start.
    const float limit = std::max(Content().Size()[axis] - viewport + PaddingTowards(Way()), 0.0f);

    Vec2 position = Content().AnchoredPosition();
    position[axis] = -Way() * std::clamp(scrolled, 0.0f, limit);
    return position;
}

float VirtualizedScroll::PaddingTowards(float way) const {
    return (way > 0 ? Vec2{_padding.right, _padding.top} : Vec2{_padding.left, _padding.bottom})[Axis()];
}

Vec2 VirtualizedScroll::StartAnchor() const {
    Vec2 anchor{0.5, 0.5};
    anchor[Axis()] = Way() > 0 ? 0 : 1;
    return anchor;
}

}  // namespace Korvane
