/*
 * Registers six view types with `Types` and gives six of their methods text names.
 */
#include "engine/data/types.h"
#include "framework/views/modal.h"
#include "framework/views/popup.h"
#include "framework/views/slot_view.h"
#include "framework/views/view_linker.h"

namespace Korvane {

void RegisterViews(Types& types) {
    types.Add<View>();
    types.Add<Popup>();
    types.Add<Modal>();
    types.Add<SlotView>();
    types.Add<LinkedView>();
    types.Add<ViewLinker>();

    types.Operation("View.SetActive", &View::SetActive);
    // `Open` is overloaded, so its plain address would be ambiguous; the cast picks the form
    // without arguments, which opens with no callbacks.
    types.Operation("Popup.Open", static_cast<void (Popup::*)()>(&Popup::Open));
    types.Operation("Popup.Close", &Popup::Close);
    types.Operation("SlotView.Set", &SlotView::Set);
    types.Operation("LinkedView.Next", &LinkedView::Next);
    types.Operation("ViewLinker.Hide", &ViewLinker::Hide);
}

}  // namespace Korvane
