#pragma once

#include <string>

#include "engine/ui/control.h"

namespace Engine {

class Label;

/// One line of typed text, shown in a left-aligned `label`. A press gives it the keyboard; Return, Escape or a press
/// elsewhere takes it away.
///
/// `placeholder` shows while it is empty, and `caret`, a child of the label, blinks after the text; both are optional.
/// With `masked: true` it shows a dot for each character. It takes `maxLength` characters.
class InputField final : public Control {
public:
    void Describe(Fields& f) override;

    const std::string& Text() const { return _text; }

    /// Raises `onValueChanged` when that changes it.
    void SetText(const std::string& text);

    Ref<Label> Placeholder() const { return _placeholder; }

    /// Takes the keyboard.
    void Focus();

    void OnPointerDown(const PointerEvent&) override { Focus(); }

    Event<const std::string&> onValueChanged;

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void OnUpdate() override;
    void Type(std::string_view typed);
    void PressKey(std::string_view key);
    void ShowText();
    void ShowCaret();

    std::string _text;
    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<SceneObject> _caret;
    bool _masked = false;
    int _maxLength = 24;
};

}  // namespace Engine
