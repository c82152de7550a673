#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "framework/korvane.h"

namespace Engine {
class ScrollView;
}

namespace Korvane {

/// Shows any number of entries in `ScrollRect` with a handful of rows, which it hands to the entries near the viewport.
///
/// Rows are made once, by `Initialize`: when there are too few, entries go without. A row's index is read from its
/// position, so nothing else may move a row, and the content must have no layout. Children that the content has before
/// the rows are made, such as a rail behind them, stay behind them.
class RecyclingScroll : public Component {
public:
    using ItemSpawner = std::function<Ref<SceneObject>(SceneObject& parent)>;
    using ItemUpdater = std::function<void(SceneObject& row, int index)>;

    void Describe(Fields& f) override;

    int Length() const { return _length; }

    /// The rows follow at the next scroll or `UpdateVisibleItems`.
    void AddLength(int count);
    void RemoveLength(int count) { AddLength(-count); }

    const std::vector<Ref<SceneObject>>& VisibleItems() const { return _visibleItems; }

    /// Takes the rows from the entries that have left the window, and gives them to those that have entered it.
    void UpdateVisibleItems();

    /// Activates the pool's first row; none when the pool is empty.
    Ref<SceneObject> GetPooledItem();

    virtual void UpdateContentSize() = 0;
    virtual void PositionItem(SceneObject& row, int index) const = 0;
    virtual int GetIndexOf(const SceneObject& row) const = 0;

    Ref<ScrollView> ScrollRect;

protected:
    struct Window {
        int start;
        int end;
    };

    /// The first and last entry that should have a row, which may lie outside the list. `row` is any one of the rows.
    virtual Window FindWindow(const SceneObject& row) const = 0;

    /// Adds rows to the pool and shows the top left of the content.
    void Populate(const ItemSpawner& itemSpawner, ItemUpdater onUpdateItem, int amountToSpawn, int length);

    SceneObject& Content() const;

    Padding _padding;

private:
    void OnWake() override;
    void OnEnable() override { UpdateVisibleItems(); }

    int _length = 0;
    int _leadingChildren = 0;
    ItemUpdater _onUpdateItem;
    std::vector<Ref<SceneObject>> _pooledItems;
    std::vector<Ref<SceneObject>> _visibleItems;
};

}  // namespace Korvane
