/*
 * Keeps a limited group of items selected: button clicks arrive at `Select`, which unselects,
 * makes room or refuses, and `_selected` holds the current choice in the order it was made.
 */
#include "framework/widgets/selector.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"

namespace Korvane {

void Selector::Describe(Fields& f) {
    f("selectAmount", _selectAmount, Positive);
    f("canUnselect", _canUnselect);
    f("autoUnselect", _autoUnselect);
    f("onSelected", onSelected);
    f("onUnSelected", onUnSelected);
}

void Selector::Initialize(std::vector<Ref<ISelect>> selects) {
    _selectors = std::move(selects);
    _selected.Clear();
    for (int i = 0; i < Count(_selectors); ++i) _selectors[i]->Button()->onClick.Add(this, [this, i] { Select(i); });
    _isInit = true;
}

void Selector::Initialize(std::vector<Ref<ISelect>> selects, int defaultSelect) {
    Initialize(std::move(selects));
    SelectDefault(defaultSelect);
}

void Selector::SelectDefault(int index) {
    if (index < 0 || index >= Count(_selectors)) return;
    // Without this, an item already selected would be toggled off under `canUnselect`.
    Reset();
    Select(index);
}

void Selector::Reset() {
    for (const Ref<ISelect>& item : _selectors) item->Unselect();
    _selected.Clear();
}

void Selector::Select(int index) {
    if (!_isInit) return;
    const Ref<ISelect> item = _selectors.at(index);
    if (IsSelected(item)) {
        if (_canUnselect) Unselect(item);
        return;
    }
    while (_autoUnselect && IsFull()) Unselect(*_selected.begin());
    // Still full only without `autoUnselect`: with `selectAmount` 2 and two selected, a third is
    // refused.
    if (IsFull()) return;
    item->Select();
    _selected.Add(item);
    onSelected.Raise(item);
}

// `item` is a copy because `Select` passes an element of `_selected`, which is removed before the
// event is raised.
void Selector::Unselect(Ref<ISelect> item) {
    item->Unselect();
    _selected.Remove(item);
    onUnSelected.Raise(item);
}

}  // namespace Korvane
