/*
 * Lines up children along `_axis`, 0 for a row and 1 for a column, with one set of code for both.
 * Widths are settled before heights, and room left along the line is shared out among the items
 * that grow. The preferred sizes take the same steps with no room to share, so they ask for the
 * growing items' minimum.
 */
#include "engine/ui/stack_layout.h"

#include "engine/data/fields.h"

namespace Engine {

void StackLayout::Describe(Fields& f) {
    Layout::Describe(f);
    f("spacing", spacing);
    f("stretch", _stretch);
    f("reverse", _reverse);
}

float StackLayout::PreferredWidth() const {
    const std::vector<SceneObject*> items = Items();
    std::vector<Vec2> sizes;
    for (const SceneObject* item : items) sizes.push_back({WantedWidth(*item), 0});
    ShareRoom(items, sizes, 0, 0);
    return Extent(sizes, 0) + padding.Total().x;
}

float StackLayout::PreferredHeight(float width) const {
    const std::vector<SceneObject*> items = Items();
    std::vector<Vec2> sizes = WantedSizes(items, width - padding.Total().x);
    ShareRoom(items, sizes, 1, 0);
    return Extent(sizes, 1) + padding.Total().y;
}

void StackLayout::Arrange() {
    std::vector<SceneObject*> items = Items();
    if (_reverse) std::reverse(items.begin(), items.end());
    const Vec2 room = InnerSize();
    std::vector<Vec2> sizes = WantedSizes(items, room.x);
    ShareRoom(items, sizes, 1, room.y);

    const Vec2 lean = FromTopLeft(align);
    // With items 300 long in a room of 500, a lean of 0.5 starts the line at 100.
    float along = (room[_axis] - Extent(sizes, _axis)) * lean[_axis];
    for (size_t i = 0; i < items.size(); ++i) {
        if (_stretch) sizes[i][1 - _axis] = room[1 - _axis];
        Vec2 offset = (room - sizes[i]) * lean;
        offset[_axis] = along;
        Place(*items[i], offset, sizes[i]);
        along += sizes[i][_axis] + spacing;
    }
}

// Widths are settled first, because the height of wrapped text depends on them.
std::vector<Vec2> StackLayout::WantedSizes(const std::vector<SceneObject*>& items, float innerWidth) const {
    std::vector<Vec2> sizes;
    for (const SceneObject* item : items)
        sizes.push_back({_stretch && _axis == 1 ? innerWidth : WantedWidth(*item), 0});
    ShareRoom(items, sizes, 0, innerWidth);
    for (size_t i = 0; i < items.size(); ++i) sizes[i].y = WantedHeight(*items[i], sizes[i].x);
    return sizes;
}

void StackLayout::ShareRoom(const std::vector<SceneObject*>& items, std::vector<Vec2>& sizes, int axis,
                            float room) const {
    // Callers pass both axes in turn; only the one along the line has room to share.
    if (axis != _axis) return;
    std::vector<float> shares(items.size());
    float total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Ref<LayoutItem> item = items[i]->Get<LayoutItem>();
        if (!item || !item->IsEnabled() || item->grow <= 0) continue;
        // A growing item starts from its minimum, whatever its content wants.
        sizes[i][axis] = item->minSize[axis];
        total += shares[i] = item->grow;
    }
    const float spare = room - Extent(sizes, axis);
    if (total <= 0 || spare <= 0) return;
    // With 200 spare, items that grow by 1 and 3 get 50 and 150; the rest have a share of 0.
    for (size_t i = 0; i < items.size(); ++i) sizes[i][axis] += spare * shares[i] / total;
}

float StackLayout::Extent(const std::vector<Vec2>& sizes, int axis) const {
    float extent = 0;
    for (const Vec2& size : sizes)
        extent = axis == _axis ? extent + size[axis] + spacing : std::max(extent, size[axis]);
    // The loop adds a spacing after each item, the last included, so one is taken off.
    return axis == _axis && !sizes.empty() ? extent - spacing : extent;
}

}  // namespace Engine
