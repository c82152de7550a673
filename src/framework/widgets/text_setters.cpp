/*
 * Writes texts to labels: as given, through a format, or from a translation. Most setters pass
 * straight through to the label. `TextFormat` has to read its format from the label before its
 * first write, and `SetLocalizedText` translates on being enabled and at each language change.
 */
#include "framework/widgets/text_setters.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"

namespace Korvane {

void SetText::Describe(Fields& f) { f("text", _text); }

const std::string& SetText::Text() const { return _text->Text(); }
void SetText::Write(std::string text) { _text->SetText(std::move(text)); }

Color SetText::Color() const { return _text->color; }
void SetText::SetColor(Engine::Color color) { _text->color = color; }

float SetText::Size() const { return _text->FontSize(); }
void SetText::SetSize(float size) { _text->SetFontSize(size); }

void SetFormatedText::Describe(Fields& f) {
    SetText::Describe(f);
    f("localizationKey", _localizationKey, NotEmpty);
}

void TextModifier::Describe(Fields& f) {
    f("Label", Label);
    f("Format", Format);
}

const std::string& TextModifier::Text() const { return Label->Text(); }
void TextModifier::SetText(std::string text) { Label->SetText(std::move(text)); }

Color TextModifier::Color() const { return Label->color; }
void TextModifier::SetColor(Engine::Color color) { Label->color = color; }

float TextModifier::FontSize() const { return Label->FontSize(); }
void TextModifier::SetFontSize(float size) { Label->SetFontSize(size); }

void TextFormat::Describe(Fields& f) { f("label", _label, Optional); }

void TextFormat::OnLoaded(Fields& f) {
    if (!_label) _label = Owner().Get<Label>();
    if (!_label) f.Error("label", "is needed on an object without a Label");
}

// Kept apart because `Write` replaces the label's text, and a second `Set` still needs the
// placeholders.
void TextFormat::OnWake() { _formatedString = _label->Text(); }

void TextFormat::Write(std::string text) { _label->SetText(std::move(text)); }

void SetLocalizedText::Describe(Fields& f) { f("localizedKey", _localizedKey, NotEmpty); }

void SetLocalizedText::Translate() {
    // An object without a label is passed over.
    if (const Ref<Label> label = Owner().Get<Label>()) label->SetText(Engine::Translate(_localizedKey));
}

// Tied to waking rather than enabling, so a language change also reaches it while it is disabled.
void SetLocalizedText::OnWake() { PerGame<Localization>().onLanguageChanged.Add(this, &SetLocalizedText::Translate); }

// Ends the subscription made in `OnWake`, which refers to this object.
void SetLocalizedText::OnDestroy() { PerGame<Localization>().onLanguageChanged.RemoveAll(this); }

}  // namespace Korvane
