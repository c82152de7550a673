#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "framework/views/view.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// An item of a `Selector`. Inside a class that implements it, the button's type is spelt `Engine::Button`.
class ISelect {
public:
    /// The button whose click selects it.
    virtual Ref<Engine::Button> Button() const = 0;
    virtual void Select() = 0;
    virtual void Unselect() = 0;

protected:
    ~ISelect() = default;
};

/// A group of items, such as tabs, of which `selectAmount` can be selected at once.
///
/// With `canUnselect` a click on a selected item unselects it; with `autoUnselect` a full group drops its oldest
/// selection to make room for a new one.
class Selector final : public View {
public:
    void Describe(Fields& f) override;

    /// Listens to the items' buttons; call it once.
    void Initialize(std::vector<Ref<ISelect>> selects);
    void Initialize(std::vector<Ref<ISelect>> selects, int defaultSelect);

    /// The same for a list of references to one kind of item.
    template <class Item, class... DefaultSelect>
    void Initialize(const std::vector<Ref<Item>>& selects, DefaultSelect... defaultSelect) {
        Initialize(std::vector<Ref<ISelect>>(selects.begin(), selects.end()), defaultSelect...);
    }

    /// Resets the group and selects that item. An index outside the items is ignored.
    void SelectDefault(int index);

    /// Unselects every item, without raising `onUnSelected`.
    void Reset();

    void Select(int index);
    void Unselect(Ref<ISelect> item);
    bool IsSelected(Ref<ISelect> item) const { return _selected.Contains(item); }

    Event<Ref<ISelect>> onSelected;
    Event<Ref<ISelect>> onUnSelected;

private:
    bool IsFull() const { return Count(_selected) >= _selectAmount; }

    int _selectAmount = 1;
    bool _canUnselect = false;
    bool _autoUnselect = true;
    std::vector<Ref<ISelect>> _selectors;
    OrderedSet<Ref<ISelect>> _selected;
    bool _isInit = false;
};

}  // namespace Korvane
