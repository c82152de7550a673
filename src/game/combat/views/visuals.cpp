/*
 * Turns changes of a fighter's health and block into animator triggers, sounds, flashes and pooled
 * effects. Heal and block effects are spawned without a parent, while call-outs such as a miss
 * hang below `_missedSpawnPoint`. Disabling the component undoes what a life has left behind, so
 * that the same object can be shown afresh.
 */
#include "game/combat/views/visuals.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/behaviours/flash_on_hit_2d.h"
#include "framework/sound/play_sound.h"
#include "game/combat/health.h"

namespace Korvane {

namespace {

constexpr float HideSeconds = 0.5f;

}  // namespace

void Visuals::Describe(Fields& f) {
    f("flashOnHit2D", _flashOnHit2D);
    f("animator", _animator);
    f("spriteRenderers", _spriteRenderers);
    f("healVFX", _healVFX, Template);
    f("hitSFX", _hitSFX);
    f("hitBlockVFX", _hitBlockVFX, Template);
    f("hitBlockSFX", _hitBlockSFX);
    f("missedVFX", _missedVFX, Template);
    f("missedSpawnPoint", _missedSpawnPoint);
    f("dodgedVFX", _dodgedVFX, Template);
    f("extraAttackVFX", _extraAttackVFX, Template);
    f("freezeVFX", _freezeVFX);
}

void Visuals::OnDisable() {
    _animator->Rebind();
    for (SpriteRenderer* renderer : _spriteRenderers) {
        // The fade from `Hide` must be killed before the alpha is restored, or it would go on
        // pulling the sprite towards 0.
        Tweens::Kill(renderer);
        renderer->SetAlpha(1);
    }
    // `CallOut` parents its effects here, so this takes away those still showing.
    Pool::DespawnChildren(*_missedSpawnPoint);
}

void Visuals::OnHealthChanged(const Health& health, float change) {
    if (change > 0) {
        Pool::Spawn(_healVFX, nullptr, {Owner().Position()});
        Buff();
    } else if (change < 0) {
        // Expects the health to be already reduced. A killing blow still sounds and flashes but
        // sets no "Hit" trigger, which could otherwise compete with "Die". A change of 0 does
        // nothing at all.
        if (!health.IsDead()) Hit();
        _hitSFX->PlayEffect();
        Flash();
    }
}

void Visuals::OnBlockChanged(float change) {
    // Only lost block is shown. Gains are positive and a reset carries 0, so both stay silent.
    if (change >= 0) return;
    _hitBlockSFX->PlayEffect();
    Pool::Spawn(_hitBlockVFX, nullptr, {Owner().Position()});
}

// The flag is the reverse of the effect: true stops the frost and false plays it.
void Visuals::SetFreeze(bool canAct) { canAct ? _freezeVFX->Stop() : _freezeVFX->Play(); }

void Visuals::Attack() { _animator->SetTrigger("Attack"); }

void Visuals::Buff() { _animator->SetTrigger("Buff"); }

void Visuals::Hit() { _animator->SetTrigger("Hit"); }

void Visuals::Death() { _animator->SetTrigger("Die"); }

void Visuals::Moving(bool moving) { _animator->SetBool("Moving", moving); }

void Visuals::Flash() { _flashOnHit2D->Flash(); }

// Only the alpha goes to 0; the object stays enabled, and `OnDisable` makes the sprites opaque
// again.
void Visuals::Hide() {
    for (SpriteRenderer* renderer : _spriteRenderers) {
        Tweens::To(*renderer, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, 0, HideSeconds).SetEase(Ease::Linear);
    }
}

// A poison can outlive the fighter that applied it, and still miss in its name.
void Visuals::CallOut(Ref<SceneObject> vfx) {
    if (IsLive()) Pool::Spawn(vfx, _missedSpawnPoint);
}

}  // namespace Korvane
