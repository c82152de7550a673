/*
 * Joins a text field and a button, so that a press hands over what the field holds at that moment,
 * not what it held when Set was called.
 */
#include "services/input_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace Services {

using namespace Engine;

void InputButton::Describe(Fields& f) {
    f("field", _field);
    f("button", _button);
    f("caption", _caption);
}

void InputButton::Set(const std::string& text, const std::string& hint,
                      std::function<void(const std::string&)> onPress) {
    _caption->SetText(text);
    // A field without a placeholder just shows no hint.
    if (const Ref<Label> placeholder = _field->Placeholder()) placeholder->SetText(hint);
    _button->onClick.Add(this, [this, onPress = std::move(onPress)] {
        // The copy outlives the handler, which may be destroyed during the call if the action
        // closes the menu.
        const auto press = onPress;
        press(_field->Text());
    });
}

}  // namespace Services
