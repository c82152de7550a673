/*
 * Plays a chest's opening through animator triggers, and rebinds the animator each time the object
 * is enabled.
 */
#include "game/shop/chest_visual.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"

namespace Korvane {

void ChestVisual::Describe(Fields& f) { f("animator", _animator); }

void ChestVisual::Open() { _animator->SetTrigger("Open"); }

void ChestVisual::Skip() { _animator->SetTrigger("Skip"); }

void ChestVisual::OnEnable() { _animator->Rebind(); }

}  // namespace Korvane
