/*
 * Opens and closes the list of a dropdown. Act builds a cover over the topmost canvas, holding a
 * full-size button that closes it and a list with one entry for each option. The cover reference
 * doubles as the open flag, and an entry's click ends in SetValue.
 */
#include "engine/ui/dropdown.h"

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Engine {

void Dropdown::Describe(Fields& f) {
    Button::Describe(f);
    f("options", _options);
    f("value", _value, NonNegative);
    f("caption", _caption, Optional);
    f("list", _list, Template);
    f("option", _option, Template);
    f("onValueChanged", onValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open entries hold indexes into the old options, so they go first.
    Close();
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options an index of 5 becomes 2. The cast comes before the subtraction because an
    // unsigned size of 0 would wrap; an empty list gives 0.
    _value = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (_caption) _caption->SetText(_options.empty() ? std::string() : _options[_value]);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Act() {
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    if (!canvas || _cover || _options.empty()) return;
    _cover = canvas->Owner().AddChild("Dropdown");
    _cover->SetAnchors({0, 0}, {1, 1});
    _cover->AddChild("Outside").SetAnchors({0, 0}, {1, 1});
    // Outside is child 0 because it is added before the list, which therefore lies over it.
    _cover->Child(0).Add<Button>().onClick.Add(this, &Dropdown::Close);

    SceneObject& list = Instantiate(_list, _cover)->Owner();
    for (int index = 0; index < std::ssize(_options); ++index) AddEntry(list, index);
    PlaceList(list);
}

void Dropdown::AddEntry(SceneObject& list, int index) {
    const Ref<Button> entry = Instantiate(_option, &list);
    entry->Owner().SetName(_options[index]);
    entry->Owner().GetInChildren<Label>()->SetText(_options[index]);
    entry->onClick.Add(this, [this, index] {
        // Closing first means that listeners to onValueChanged find the dropdown already closed.
        Close();
        SetValue(index);
    });
}

// Below the dropdown and as wide, but pushed back onto the canvas where it would hang over the edge.
void Dropdown::PlaceList(SceneObject& list) const {
    const Rect button = (_cover->WorldToLocal() * Owner().LocalToWorld()).Bounds(Owner().LocalRect());
    list.SetPivot({0.5, 1});
    list.SetSize({button.Width(), list.Size().y});
    // The width is set before this and the height read after it, since the layout may derive one
    // from the other.
    RebuildLayout(list);
    // The pivot is the middle of the top edge. With the button's bottom at -700, the canvas's at
    // -960 and a list 400 high, the top goes to -560 rather than -700.
    list.SetLocalPosition({button.Center().x, std::max(button.min.y, _cover->LocalRect().min.y + list.Size().y)});
}

void Dropdown::Close() {
    if (!_cover) return;
    _cover->SetActive(false);
    // The reference is emptied before Destroy runs, so a nested Close returns at once.
    std::exchange(_cover, nullptr)->Destroy();
}

}  // namespace Engine
