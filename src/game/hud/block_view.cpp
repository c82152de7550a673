/*
 * Follows a fighter's health and writes its block on a badge, which is hidden when no block is
 * left, with a popup for the amount gained or lost.
 */
#include "game/hud/block_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"
#include "framework/widgets/text_setters.h"
#include "game/combat/health.h"

namespace Korvane {

void BlockView::Describe(Fields& f) {
    f("health", _health);
    f("blockRoot", _blockRoot);
    f("text", _text);
    f("blockPopupAnimator", _blockPopupAnimator);
    f("blockPopup", _blockPopup);
    f("add", _add);
    f("remove", _remove);
}

void BlockView::OnWake() { _health->onBlockChanged.Add(this, &BlockView::OnBlockChanged); }

void BlockView::OnBlockChanged(float change) {
    _blockRoot->SetActive(_health->Block() > 0);
    _text->SetText(DigitExtension::Format(_health->Block()));
    // A notice with no change still refreshes the badge, but has nothing to pop up.
    if (change == 0) return;
    // The colour alone tells gain from loss: a change of -3 is written as 3 in the `_remove`
    // colour.
    _blockPopup->Write(DigitExtension::Format(std::abs(change)));
    _blockPopup->SetColor(change > 0 ? _add : _remove);
    _blockPopupAnimator->SetTrigger("Show");
}

}  // namespace Korvane
