/*
 * Keeps a control's own switch and works out whether it can be operated right now.
 */
#include "engine/ui/control.h"

#include "engine/data/fields.h"
#include "engine/ui/group.h"

namespace Engine {

void Control::Describe(Fields& f) { f("interactable", _interactable); }

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

bool Control::IsOperable() const {
    // Starts at the control's own object, so a group beside it locks it too; a disabled group
    // locks nothing.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const Ref<Group> group = object->Get<Group>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return _interactable && IsLive();
}

}  // namespace Engine
