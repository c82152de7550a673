/*
 * `Init` hooks each non-empty callback to its button; nothing here hides the modal on a click.
 */
#include "framework/views/modal.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"

namespace Korvane {

void Modal::Describe(Fields& f) {
    f("yes", _yes);
    f("no", _no);
}

void Modal::Init(Callback onYes, Callback onNo) {
    if (onYes) _yes->onClick.Add(this, std::move(onYes));
    if (onNo) _no->onClick.Add(this, std::move(onNo));
}

}  // namespace Korvane
