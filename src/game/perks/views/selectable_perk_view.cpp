#include "game/perks/views/selectable_perk_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "game/perks/views/perk_view.h"

namespace Korvane {

void SelectablePerkView::Describe(Fields& f) {
    f("Root", Root);
    f("perkView", _perkView);
}

void SelectablePerkView::Initialize(Ref<IPerkSelector> selector, PerkInstance perk) {
    _selector = selector;
    Perk = perk;
    _perkView->Initialize(Perk);
}

void SelectablePerk::Describe(Fields& f) {
    SelectablePerkView::Describe(f);
    f("button", _button);
    f("vfx", _vfx, Optional);
}

void SelectablePerk::OnWake() { _button->onClick.Add(this, &SelectablePerk::OnClick); }

void SelectablePerk::OnClick() {
    Select();
    // Choosing may have hidden the card, and the effect must not greet its next use.
    ShowVfx(IsLive());
}

void SelectablePerk::ShowVfx(bool shown) {
    if (_vfx) _vfx->SetActive(shown);
}

}  // namespace Korvane
