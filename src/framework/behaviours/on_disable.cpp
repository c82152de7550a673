/*
 * Acts once, at the moment of disabling, on an object or value that was filled in through
 * Describe. The trail, animator and label are used directly, so their keys have to be set.
 */
#include "framework/behaviours/on_disable.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/lines.h"
#include "engine/ui/label.h"

namespace Korvane {

void TrailPoolingHelper::Describe(Fields& f) { f("trail", _trail); }

void TrailPoolingHelper::OnDisable() { _trail->Clear(); }

void RebindOnDisable::Describe(Fields& f) { f("animator", _animator); }

void RebindOnDisable::OnDisable() { _animator->Rebind(); }

void DeactivateOnDisable::Describe(Fields& f) { f("toDeactivate", _toDeactivate); }

void DeactivateOnDisable::OnDisable() {
    // This reference may be left empty, and then nothing is hidden.
    if (_toDeactivate) _toDeactivate->SetActive(false);
}

void SetScaleOnDisable::Describe(Fields& f) { f("scale", _scale); }

void SetTextColorOnDisable::Describe(Fields& f) {
    f("color", _color);
    f("text", _text);
}

void SetTextColorOnDisable::OnDisable() { _text->color = _color; }

}  // namespace Korvane
