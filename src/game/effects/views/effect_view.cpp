/*
 * Draws one effect as an icon and a stack count, from `Initialize`, which binds the effect and
 * subscribes to its stack event, to `CleanUp`, which unsubscribes.
 */
#include "game/effects/views/effect_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/effects/effect.h"

namespace Korvane {

namespace {

constexpr float Pulse = 0.15f;
constexpr float PulseSeconds = 0.5f;
constexpr Color BlinkColor{1, 0, 0};

}  // namespace

void EffectView::Describe(Fields& f) {
    f("icon", _icon);
    f("stacks", _stacks);
    f("root", _root);
}

void EffectView::Initialize(Effect& effect) {
    _effect = effect;
    // Stops a blink still running, which would go on writing the colour that is reset below.
    Tweens::Kill(*_icon);
    _icon->color = {};
    _icon->SetSprite(effect.Icon);
    UpdateStacks(effect.Stack());
    effect.onStackUpdate.Add(this, &EffectView::UpdateStacks);
}

// `change` only picks the direction of the punch: the number shown comes from `_effect`, which
// must be set first.
void EffectView::UpdateStacks(int change) {
    if (_effect->Stack() < 0) return;
    // Ends a punch still running, so that the next one starts from the scale at rest.
    Tweens::Complete(*_root);
    Tweens::PunchScale(*_root, change >= 0 ? Pulse : -Pulse, PulseSeconds, 1, 1);
    _stacks->SetText(ToString(_effect->Stack()));
}

void EffectView::CleanUp() {
    if (_effect) _effect->onStackUpdate.RemoveAll(this);
}

void EffectView::Blink(int amount, float duration) {
    const auto tint = [icon = _icon](Color color) { icon->color = color; };
    Tweens::Value(_icon, _icon->color, BlinkColor, duration, tint).Flash(amount + 1);
}

}  // namespace Korvane
