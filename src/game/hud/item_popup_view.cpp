/*
 * Copies an item's current icon and colour into the picture.
 */
#include "game/hud/item_popup_view.h"

#include "engine/data/fields.h"
#include "framework/widgets/set_image.h"
#include "framework/widgets/text_setters.h"
#include "game/claw/mox_item.h"

namespace Korvane {

void ItemPopupView::Describe(Fields& f) {
    f("setImage", _setImage);
    f("setText", _setText);
}

void ItemPopupView::Initialize(const MoxItem& item) {
    _setImage->Set(item.CurrentIcon());
    _setImage->Set(item.Color());
    // Views are pooled, so text from an earlier use could still be here.
    _setText->Write("");
}

}  // namespace Korvane
