/*
 * Switches a tab between its selected and unselected looks, shows or hides its page and gives the
 * root a short punch. When enabled, it raises its badge if its own book, and not the other one,
 * has an unclaimed find.
 */
#include "game/collection/views/collection_tab.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/notif.h"
#include "game/collection/collection_manager.h"

namespace Korvane {

namespace {

constexpr float PunchSeconds = 0.5f;

}  // namespace

void CollectionTab::Describe(Fields& f) {
    f("select", _select, Required);
    f("root", _root, Required);
    f("selected", _selected, Required);
    f("unSelected", _unSelected, Required);
    f("Type", Type, Required);
    f("tab", _tab, Required);
    f("notif", _notif, Required);
}

// Punch writes this scale back before each animation, so it has to be read while the root still
// has its designed size.
void CollectionTab::OnWake() { _restScale = _root->LocalScale(); }

void CollectionTab::OnEnable() {
    if (Singleton::Get<CollectionManager>()->HasUnlockedCollectable(Type)) _notif->Notify();
}

void CollectionTab::Select() {
    _tab->SetActive(true);
    Punch(0.1f);
    _selected->SetActive(true);
    _unSelected->SetActive(false);
}

void CollectionTab::Unselect() {
    _tab->SetActive(false);
    // Negative, so the tab dips inward where Select makes it swell.
    Punch(-0.25f);
    _selected->SetActive(false);
    _unSelected->SetActive(true);
}

// However fast the tabs are switched, each punch starts from and ends at the designed size.
void CollectionTab::Punch(float amount) {
    Tweens::Complete(*_root);
    _root->SetLocalScale(_restScale);
    Tweens::PunchScale(*_root, amount, PunchSeconds, 1, 1).OnRealTime();
}

}  // namespace Korvane
