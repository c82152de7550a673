/*
 * Walks the user through a row of panels: a click on a panel's button raises its event, which
 * `Init` has tied to `NextView`, while the last panel runs the caller's action and hides the
 * linker.
 */
#include "framework/views/view_linker.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"

namespace Korvane {

void LinkedView::Describe(Fields& f) { f("next", _next); }

void LinkedView::Link(Callback action) {
    if (action) _onNext.Add(this, std::move(action));
}

void LinkedView::OnWake() { _next->onClick.Add(this, &LinkedView::Next); }

void ViewLinker::Describe(Fields& f) { f("views", _views, NotEmpty); }

void ViewLinker::Init(Callback action) {
    const Ref<ViewLinker> self = this;
    // The last view is left out, having no successor: of three views, 0 and 1 get a `NextView`.
    for (int i = 0; i < Count(_views) - 1; ++i) _views[i]->Link([self, i] { self->NextView(i); });
    _views.back()->Link(std::move(action));
    _views.back()->Link([self] { self->Hide(); });
}

void ViewLinker::NextView(int index) {
    _views.at(index)->SetActive(false);
    _views.at(index + 1)->SetActive(true);
}

void ViewLinker::OnEnable() {
    for (int i = 1; i < Count(_views); ++i) _views[i]->SetActive(false);
    _views.front()->SetActive(true);
}

void ViewLinker::OnDisable() {
    if (_views.back()) _views.back()->SetActive(false);
}

}  // namespace Korvane
