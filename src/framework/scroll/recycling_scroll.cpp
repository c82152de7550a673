/*
 * Moves a small set of rows between a pool and the visible list as the view scrolls. Populate
 * fills the pool and returns to the top left; after that, each scroll change asks the subclass for
 * the window of entries and reassigns only the rows that left it.
 */
#include "framework/scroll/recycling_scroll.h"

#include "engine/data/fields.h"
#include "engine/ui/scroll_view.h"

namespace Korvane {

void RecyclingScroll::Describe(Fields& f) {
    f("ScrollRect", ScrollRect);
    f("padding", _padding);
}

void RecyclingScroll::OnWake() { ScrollRect->onValueChanged.Add(this, &RecyclingScroll::UpdateVisibleItems); }

SceneObject& RecyclingScroll::Content() const { return ScrollRect->Content(); }

void RecyclingScroll::Populate(const ItemSpawner& itemSpawner, ItemUpdater onUpdateItem, int amountToSpawn,
                               int length) {
    _onUpdateItem = std::move(onUpdateItem);
    _length = length;
    // Counted only before the first rows exist, since rows are children of the content too and a
    // later count would include them.
    if (_pooledItems.empty() && _visibleItems.empty()) _leadingChildren = Content().ChildCount();
    UpdateContentSize();
    for (int i = 0; i < amountToSpawn; ++i) {
        const Ref<SceneObject> row = itemSpawner(Content());
        row->SetActive(false);
        _pooledItems.push_back(row);
    }
    ScrollRect->SetVerticalPosition(1);
    ScrollRect->SetHorizontalPosition(0);
    UpdateVisibleItems();
}

void RecyclingScroll::AddLength(int count) {
    _length += count;
    UpdateContentSize();
}

void RecyclingScroll::UpdateVisibleItems() {
    if (_visibleItems.empty() && _pooledItems.empty()) return;
    const Window window = FindWindow(*(_visibleItems.empty() ? _pooledItems : _visibleItems).front());
    const int last = std::max(_length - 1, 0);
    // With 10 entries, a window of -2 to 12 becomes 0 to 9.
    const int start = std::clamp(window.start, 0, last);
    const int end = std::clamp(window.end, 0, last);

    std::vector<int> shown;
    // The list is emptied first because the loop puts the rows that stay back into it.
    for (const Ref<SceneObject>& row : std::exchange(_visibleItems, {})) {
        const int index = GetIndexOf(*row);
        const bool stays = index >= start && index <= end;
        (stays ? _visibleItems : _pooledItems).push_back(row);
        stays ? shown.push_back(index) : row->SetActive(false);
    }

    // Lower indices are served first, so when the pool runs dry it is the end of the window that
    // goes without.
    for (int index = start; index <= end && !_pooledItems.empty(); ++index) {
        // A row that stays is not passed to the updater again, so changed data does not reach it
        // here.
        if (Contains(shown, index)) continue;
        const Ref<SceneObject> row = GetPooledItem();
        _visibleItems.push_back(row);
        Call(_onUpdateItem, *row, index);
        PositionItem(*row, index);
        row->SetSiblingIndex(_leadingChildren + index);
    }
}

Ref<SceneObject> RecyclingScroll::GetPooledItem() {
    if (_pooledItems.empty()) return nullptr;
    // Freed rows join the back, so the one pooled longest is reused first.
    const Ref<SceneObject> row = _pooledItems.front();
    _pooledItems.erase(_pooledItems.begin());
    row->SetActive(true);
    return row;
}

}  // namespace Korvane
