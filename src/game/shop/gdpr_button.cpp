/*
 * Hooks a button on waking, so that each click asks the services SDK for its privacy settings.
 */
#include "game/shop/gdpr_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "services/provider.h"

namespace Korvane {

void GDPRButton::Describe(Fields& f) { f("button", _button); }

void GDPRButton::OnWake() {
    _button->onClick.Add(this, [] { Services::Sdk().ShowPrivacySettings(); });
}

}  // namespace Korvane
