/*
 * Fills an enemy's action sign and starts its animation by trigger.
 */
#include "game/hud/action_view.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Korvane {

void ActionView::Describe(Fields& f) {
    f("icon", _icon);
    f("value", _value);
    f("animator", _animator);
}

void ActionView::Init(Sprite icon, std::string text) {
    _icon->SetSprite(icon);
    _value->SetText(std::move(text));
}

void ActionView::Play() { _animator->SetTrigger(ANIMATION_PLAY); }

// Resets the animator, so that a sign hidden in mid-animation does not show up in that pose next
// time.
void ActionView::OnDisable() { _animator->Rebind(); }

}  // namespace Korvane
