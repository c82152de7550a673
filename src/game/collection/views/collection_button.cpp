/*
 * Makes a button open the collection screen and, each time it is enabled, raises the badge if
 * either book holds a find that is not yet claimed.
 */
#include "game/collection/views/collection_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/notif.h"
#include "game/collection/collection_manager.h"

namespace Korvane {

void CollectionButton::Describe(Fields& f) {
    f("button", _button, Required);
    f("collectionMenu", _collectionMenu, Required);
    f("notif", _notif, Required);
}

void CollectionButton::OnWake() { _button->onClick.Add(this, &CollectionButton::Open); }

void CollectionButton::OnEnable() {
    if (Singleton::Get<CollectionManager>()->HasUnlockedCollectable()) _notif->Notify();
}

}  // namespace Korvane
