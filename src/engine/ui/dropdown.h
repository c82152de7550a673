#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace Engine {

class Label;
class Layout;

/// A button that opens a list of `options` to choose from, over the rest of its canvas. A tap beside the list closes
/// it.
///
/// `caption` (optional) shows the choice. `list` is a template with a layout and a `SizeToContent` for its height;
/// `option` is the template of one entry, a button with a label on or below it.
class Dropdown final : public Button {
public:
    void Describe(Fields& f) override;

    const std::vector<std::string>& Options() const { return _options; }

    /// Chooses the first of them, silently.
    void SetOptions(std::vector<std::string> options);

    /// The index of the chosen option.
    int Value() const { return _value; }

    /// Clamps to the options, and raises `onValueChanged` when that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

    Event<int> onValueChanged;

private:
    void OnEnable() override { SetValueSilently(_value); }
    void OnDisable() override;
    void Act() override;
    void AddEntry(SceneObject& list, int index);
    void PlaceList(SceneObject& list) const;
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<Layout> _list;
    Ref<Button> _option;
    Ref<SceneObject> _cover;
};

}  // namespace Engine
