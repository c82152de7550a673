/*
 * Asks the store to restore purchases on a click, shows a waiting popup, and then one for success
 * or failure.
 */
#include "game/shop/iap_restore.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/shop/plexaro_iap.h"
#include "services/provider.h"

namespace Korvane {

void IAPRestore::Describe(Fields& f) {
    f("button", _button);
    f("popupRestoreOngoing", _popupRestoreOngoing);
    f("popupSuccess", _popupSuccess);
    f("popupFailed", _popupFailed);
}

void IAPRestore::OnWake() { _button->onClick.Add(this, &IAPRestore::Restore); }

void IAPRestore::Restore() {
    Services::Sdk().Purchases().RestorePurchases([self = Ref<IAPRestore>(this)](bool succeeded) {
        // The answer may arrive after this object is gone, so the reference is tested first.
        if (self) self->onRestoreAnswer(succeeded);
    });
    _popupRestoreOngoing->SetActive(true);
}

void IAPRestore::onRestoreAnswer(bool succeeded) {
    // A successful answer reaches the shop's buttons through `PlexaroIAP`, before the popup is
    // shown.
    if (succeeded) Singleton::Get<PlexaroIAP>()->RestorePurchase();
    (succeeded ? _popupSuccess : _popupFailed)->SetActive(true);
}

}  // namespace Korvane
