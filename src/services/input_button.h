#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class InputField;
class Label;
}  // namespace Engine

namespace Services {

/// A text field with the button that acts on what it holds, for debug tools: data names the three parts.
class InputButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& f) override;

    /// Writes the button's text and the field's hint, and has a press of the button call `onPress` with the text.
    void Set(const std::string& text, const std::string& hint, std::function<void(const std::string&)> onPress);

    Engine::InputField& Field() const { return *_field; }
    Engine::Button& Press() const { return *_button; }

private:
    Engine::Ref<Engine::InputField> _field;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _caption;
};

}  // namespace Services
