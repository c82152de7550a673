/*
 * Plays a sound when a collision begins, then ignores further ones until a delay, counted down in
 * the update, has run out.
 */
#include "framework/sound/play_sound_on_hit_2d.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "framework/sound/play_sound.h"

namespace Korvane {

void PlaySoundOnHit2D::Describe(Fields& f) {
    f("mask", _mask, Required);
    f("sfx", _sfx);
    f("timeDelay", _timeDelay, NonNegative);
}

void PlaySoundOnHit2D::OnUpdate() {
    if (_delay > 0) _delay -= Time::Delta();
}

void PlaySoundOnHit2D::OnCollisionBegin(const Collision& collision) {
    // Ignored hits do not restart the delay.
    if (_delay > 0 || !_mask.Contains(collision.other.Layer())) return;
    _delay = _timeDelay;
    _sfx->PlayEffect();
}

}  // namespace Korvane
