/*
 * Hands the widgets to the type registry, first the component types and then the operations, each
 * of which ties a name to a member function.
 */
#include "engine/data/types.h"
#include "framework/widgets/floating_text.h"
#include "framework/widgets/holdable_button.h"
#include "framework/widgets/limited_view.h"
#include "framework/widgets/notif.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/set_image.h"
#include "framework/widgets/steps.h"
#include "framework/widgets/tap_button.h"
#include "framework/widgets/text_setters.h"

namespace Korvane {

void RegisterWidgets(Types& types) {
    types.Add<Selector>();
    types.Add<SetText>();
    types.Add<SetFormatedText>();
    types.Add<TextModifier>();
    types.Add<TextFormat>();
    types.Add<SetLocalizedText>();
    types.Add<SetImage>();
    types.Add<HoldableButton>();
    types.Add<FloatingText>();
    types.Add<TapButton>();
    types.Add<Notif>();
    types.Add<LimitedView>();
    types.Add<StepsVisual::Step>();
    types.Add<StepsVisual::Steps>();

    // The names are plain strings, so renaming a method leaves them as they are; whatever looks an
    // operation up by name depends on them.
    types.Operation("Selector.Select", &Selector::Select);
    types.Operation("SetText.Write", &SetText::Write);
    types.Operation("SetText.SetColor", &SetText::SetColor);
    types.Operation("SetText.SetSize", &SetText::SetSize);
    // `Set` is a template, so one form has to be picked: a single string.
    types.Operation("TextFormat.Set", &TextFormat::Set<std::string>);
    // `Set` is overloaded: the casts choose between sprite and colour, and each gets a name of its
    // own.
    types.Operation("SetImage.SetSprite", static_cast<void (SetImage::*)(Sprite)>(&SetImage::Set));
    types.Operation("SetImage.SetColor", static_cast<void (SetImage::*)(Color)>(&SetImage::Set));
    types.Operation("HoldableButton.Cancel", &HoldableButton::Cancel);
    types.Operation("Notif.Notify", &Notif::Notify);
    types.Operation("Notif.Hide", &Notif::Hide);
    types.Operation("LimitedView.Increase", &LimitedView::Increase);
}

}  // namespace Korvane
