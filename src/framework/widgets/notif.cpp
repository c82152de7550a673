/*
 * Shows or hides a badge and saves that state in the same step, so that `OnStart` can restore it
 * after a restart.
 */
#include "framework/widgets/notif.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"

namespace Korvane {

void Notif::Describe(Fields& f) {
    f("GUID", _GUID, NotEmpty);
    f("root", _root);
    f("button", _button);
}

void Notif::OnStart() {
    _button->onClick.Add(this, &Notif::Hide);
    SetShown(Prefs::GetBool(SaveKey()));
}

void Notif::SetShown(bool shown) {
    _root->SetActive(shown);
    Prefs::SetBool(SaveKey(), shown);
}

}  // namespace Korvane
