/*
 * Both components tint through one helper, which runs a colour tween on the image or on each
 * sprite found below the owner.
 */
#include "game/combat/views/flashes.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"

namespace Korvane {

namespace {

template <class Tinted>
void FlashTo(Tinted& target, Color color, float seconds) {
    // The new tween starts from the target's present colour. Finishing the old one first restores
    // the untinted colour; otherwise a second hit in mid-flash would take a half-tinted colour as
    // the one to return to.
    Tweens::Complete(target);
    Tweens::Value(&target, target.color, color, seconds, [&target](Color each) { target.color = each; }).Flash(2);
}

}  // namespace

void FlashImage::Describe(Fields& f) {
    f("image", _image, Optional);
    f("speed", _speed, Positive);
    f("default", _default);
}

void FlashImage::Flash(Color color) {
    if (_image) FlashTo(*_image, color, _speed);
}

void FlashOnHit::Describe(Fields& f) {
    f("flashValue", flashValue);
    f("flashTime", flashTime, Positive);
}

void FlashOnHit::OnWake() { _renderers = Owner().GetAllInChildren<SpriteRenderer>(); }

// Ends a running flash at once, so that no sprite keeps its tint while disabled.
void FlashOnHit::OnDisable() {
    for (SpriteRenderer* renderer : _renderers) Tweens::Complete(renderer);
}

void FlashOnHit::Flash() {
    for (SpriteRenderer* renderer : _renderers) FlashTo(*renderer, flashValue, flashTime);
}

}  // namespace Korvane
