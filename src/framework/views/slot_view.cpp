/*
 * Puts a view into a slot by parenting its object to the slot's and zeroing its local position and
 * rotation.
 */
#include "framework/views/slot_view.h"

#include "engine/data/fields.h"

namespace Korvane {

void SlotView::Describe(Fields& f) { f("Content", Content, Optional); }

void SlotView::Set(Ref<View> content) {
    Content = content;
    // A null only clears `Content`; the former view keeps its parent.
    if (!content) return;
    SceneObject& object = content->Owner();
    object.SetParent(&Owner(), SceneObject::Keep::LocalPose);
    object.SetLocalPosition({});
    object.SetLocalRotation(0);
}

}  // namespace Korvane
