#pragma once

#include <vector>

#include "framework/views/view.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class MoxItem;

/// One kind of item and how many there are of it. A tap opens its card.
class ItemCounterView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<MoxItem> item, int amount);

    /// The part that pops in.
    Ref<SceneObject> Root;

private:
    void OnStart() override;

    Ref<Image> _icon;
    Ref<Label> _amount;
    Ref<Button> _info;
    Ref<MoxItem> _item;
};

/// Lists the run's bag, anew whenever it is shown.
class PlayerItemsView final : public View {
public:
    void Describe(Fields& f) override;

    /// Returns every row to the pool.
    void Clear();
    void DisplayItems();

private:
    void OnEnable() override;

    Ref<SceneObject> _container;
    Ref<ItemCounterView> _itemViewPrefab;
    std::vector<Ref<ItemCounterView>> _items;
};

}  // namespace Korvane
