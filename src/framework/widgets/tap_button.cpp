/*
 * Raises `onTap` on a release that is not cancelled, provided no drag has come since the press;
 * `_isTap` carries that between the handlers.
 */
#include "framework/widgets/tap_button.h"

#include "engine/data/fields.h"
#include "engine/ui/scroll_view.h"

namespace Korvane {

void TapButton::Describe(Fields& f) { f("onTap", onTap); }

bool TapButton::TakesDrag(Vec2 travel) const {
    const Ref<ScrollView> list = Owner().GetInParents<ScrollView>();
    return !list || !list->TakesDrag(travel);
}

void TapButton::OnPointerUp(const PointerEvent& event) {
    if (_isTap && !event.isCancelled) onTap.Raise();
}

}  // namespace Korvane
