/*
 * Tweens the flash amount of a set of sprite renderers and puts it back to zero on reset.
 */
#include "framework/behaviours/flash_on_hit_2d.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"

namespace Korvane {

void FlashOnHit2D::Describe(Fields& f) {
    f("flashTime", _flashTime, Positive);
    f("whitenessOnHit", _whitenessOnHit, Between(0, 1));
    f("spriteRenderers", _spriteRenderers);
}

void FlashOnHit2D::Flash(Color color) {
    // A second hit neither restarts the flash nor changes its colour.
    if (_flash.IsActive()) return;
    const auto show = [this, color](float whiteness) { Show(color, whiteness); };
    _flash = Tweens::Value(this, 0.0f, _whitenessOnHit, _flashTime, show).Flash(2);
}

void FlashOnHit2D::Reset() {
    // Killed first, so that the tween cannot write over the zero set next.
    _flash.Kill();
    Show(Color(), 0);
}

void FlashOnHit2D::Show(Color color, float whiteness) {
    for (SpriteRenderer* renderer : _spriteRenderers) {
        if (!renderer) continue;
        renderer->flashColor = color;
        renderer->flash = whiteness;
    }
}

}  // namespace Korvane
