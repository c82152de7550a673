#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// Stands for the label `text`, so that code and bindings can write to it.
class SetText : public Component {
public:
    void Describe(Fields& f) override;

    virtual const std::string& Text() const;
    /// Sets `Text`; the usual name is the class's own.
    virtual void Write(std::string text);

    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    float Size() const;
    void SetSize(float size);

private:
    Ref<Label> _text;
};

/// Writes the translation of `localizationKey`, with its placeholders filled in.
class SetFormatedText final : public SetText {
public:
    void Describe(Fields& f) override;

    template <class... Values>
    void Set(const Values&... values) {
        Write(FillIn(Translate(_localizationKey), values...));
    }

private:
    TextKey _localizationKey;
};

/// Writes to `Label`, as given or through the placeholders of `Format`.
class TextModifier final : public Component {
public:
    void Describe(Fields& f) override;

    const std::string& Text() const;
    void SetText(std::string text);

    Engine::Color Color() const;
    void SetColor(Engine::Color color);

    float FontSize() const;
    void SetFontSize(float size);

    template <class... Values>
    void FormatText(const Values&... values) {
        SetText(FillIn(Format, values...));
    }

    Ref<Engine::Label> Label;
    std::string Format;
};

/// Takes the text that its `label` has at waking as a format. The label is its own object's unless data names another.
class TextFormat final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    template <class... Values>
    void Set(const Values&... values) {
        Write(FillIn(_formatedString, values...));
    }

private:
    void OnWake() override;
    void Write(std::string text);

    std::string _formatedString;
    Ref<Label> _label;
};

/// Keeps the label of its own object, on a screen or in the world, at the translation of `localizedKey`.
class SetLocalizedText final : public Component {
public:
    void Describe(Fields& f) override;

    void Translate();

private:
    void OnWake() override;
    void OnEnable() override { Translate(); }
    void OnDestroy() override;

    TextKey _localizedKey;
};

}  // namespace Korvane
