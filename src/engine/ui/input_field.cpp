/*
 * Turns the frame's input events into edits of one string while this field holds the keyboard, and
 * mirrors that string into a label. Typing and Backspace both decode the text to code points,
 * change it there, and hand it to `SetText`, which refreshes the label before it raises the event.
 * The caret is placed anew at each update, from the label's measured width.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/platform/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/label.h"

namespace Engine {

namespace {

constexpr char32_t MaskCharacter = U'•';

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) AppendCharacter(text, character);
    return text;
}

}  // namespace

void InputField::Describe(Fields& f) {
    Control::Describe(f);
    f("text", _text);
    f("label", _label);
    f("placeholder", _placeholder, Optional);
    f("caret", _caret, Optional);
    f("masked", _masked);
    f("maxLength", _maxLength, Positive);
    f("onValueChanged", onValueChanged);
}

void InputField::SetText(const std::string& text) {
    // Also ends the loop when a listener writes the same text back.
    if (text == _text) return;
    _text = text;
    ShowText();
    onValueChanged.Raise(text);
}

void InputField::Focus() {
    if (IsOperable()) Input::SetTypist(this);
}

void InputField::OnDisable() {
    // Another field may have the keyboard by now, and must keep it.
    if (Input::IsTypist(*this)) Input::SetTypist(nullptr);
}

void InputField::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since a Return or a listener may give the keyboard away
        // halfway through the frame's events.
        if (!Input::IsTypist(*this) || !IsOperable()) break;
        if (event.kind == InputEvent::Kind::Text) Type(event.text);
        if (event.kind == InputEvent::Kind::Key) PressKey(event.text);
    }
    ShowCaret();
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = Decode(_text);
    for (char32_t character : Decode(typed)) {
        // Counts code points, not bytes: with a limit of 3 and "ab" held, typing "cd" adds only
        // the c. Longer text from `SetText` stays whole, but cannot grow.
        if (character >= U' ' && std::ssize(characters) < _maxLength) characters += character;
    }
    SetText(Encode(characters));
}

void InputField::PressKey(std::string_view key) {
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") Input::SetTypist(nullptr);
    // The check for empty text also guards `pop_back`, which must not run on an empty string.
    if (key != "Backspace" || _text.empty()) return;
    std::u32string characters = Decode(_text);
    characters.pop_back();
    SetText(Encode(characters));
}

void InputField::ShowText() {
    // Typed angle brackets must show as typed, not act as tags.
    _label->SetReadsTags(false);
    _label->SetText(_masked ? Encode(std::u32string(Decode(_text).size(), MaskCharacter)) : _text);
    if (_placeholder) _placeholder->Owner().SetActive(_text.empty());
}

void InputField::ShowCaret() {
    if (!_caret) return;
    _caret->SetActive(Input::IsTypist(*this) && std::fmod(Time::RealNow(), 1.0) < 0.6);
    if (!_caret->IsActiveSelf()) return;
    const Rect line = _label->Owner().LocalRect();
    // Text wider than the label leaves the caret at the right edge.
    _caret->SetLocalPosition({line.min.x + std::min(_label->PreferredWidth(), line.Width()), line.Center().y});
}

}  // namespace Engine
