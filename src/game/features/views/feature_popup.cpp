/*
 * Fills the announcement from the `Feature` it is given, with one label for all the text and one
 * image.
 */
#include "game/features/views/feature_popup.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Korvane::Features {

void FeaturePopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("text", _text, Required);
    f("icon", _icon, Required);
}

void FeaturePopup::Initialize(const Feature& feature) {
    // Both lines share the label: the caption at 70% size, then the name.
    _text->SetText("<size=70%>" + Translate("unlock_feature_popup") + "</size>\n<color=#FFD204>" +
                   Translate(feature.Name) + "</color>");
    _icon->SetSprite(feature.Icon);
}

}  // namespace Korvane::Features
