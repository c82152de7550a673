#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
class Particles;
class SpriteRenderer;
}  // namespace Engine

namespace Korvane {

class FlashOnHit2D;
class Health;
class PlaySound;

/// A fighter's animations, flashes, sounds and particles.
///
/// Its animator takes the bool "Moving" and the triggers "Hit", "Attack", "Buff" and "Die".
class Visuals final : public Component {
public:
    void Describe(Fields& f) override;

    void OnHealthChanged(const Health& health, float change);
    void OnBlockChanged(float change);

    void Missed() { CallOut(_missedVFX); }
    void Dodge() { CallOut(_dodgedVFX); }
    void ExtraAttack() { CallOut(_extraAttackVFX); }

    /// The frost shows while the fighter cannot act.
    void SetFreeze(bool canAct);

    void Attack();
    void Buff();
    void Hit();
    void Death();
    void Moving(bool moving);
    void Flash();

    /// Fades it out for the rest of this life.
    void Hide();

private:
    void OnDisable() override;
    void CallOut(Ref<SceneObject> vfx);

    Ref<FlashOnHit2D> _flashOnHit2D;
    Ref<Animator> _animator;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    Ref<SceneObject> _healVFX;
    Ref<PlaySound> _hitSFX;
    Ref<SceneObject> _hitBlockVFX;
    Ref<PlaySound> _hitBlockSFX;
    Ref<SceneObject> _missedVFX;
    Ref<SceneObject> _missedSpawnPoint;
    Ref<SceneObject> _dodgedVFX;
    Ref<SceneObject> _extraAttackVFX;
    Ref<Particles> _freezeVFX;
};

}  // namespace Korvane
