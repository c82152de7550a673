#pragma once

#include "engine/animation/curve.h"
#include "game/effects/targeted_action.h"

namespace Engine {
class Particles;
}

namespace Korvane {

class CamShakeSO;
class PlaySound;

/// Makes its targets lunge, cheer or flinch.
class AnimationAction final : public TargetedAction {
public:
    enum class Anim_e { Attack, Buff, Hit };

    void Describe(Fields& f) override;

private:
    Routine Play(SharedEffectData data, Ref<Character> target) override;

    Anim_e _anims = Anim_e::Attack;
};
ENUM_NAMES(AnimationAction::Anim_e, Attack, Buff, Hit);

/// Plays `particle` and the particles below it.
class ParticlesAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Ref<Particles> _particle;
};

/// Shakes the camera.
class ShakeAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Ref<CamShakeSO> _settings;
};

/// Plays `sound`.
class SoundAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Ref<PlaySound> _sound;
};

/// Spawns `prefab` at `offset` from each target or, without `useTargeting`, at `worldPosition`. It must return itself.
class SpawnAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    bool _useTargeting = true;
    Aim _aim;
    Ref<SceneObject> _prefab;
    Vec2 _offset;
    Vec2 _worldPosition;
    float _rotation = 0;
};

/// Lobs `amount` projectiles at each target or, with `worldSpace`, at `hitPosition`.
///
/// Each that lands plays `onHit` with the fighter it hit as the target, so the actions in there aim at `Self`. Nobody
/// waits for that tree or cleans it up.
class ProjectileAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Routine Volley(LifeRef<Character> source, LifeRef<Character> target);
    void Launch(LifeRef<Character> source, LifeRef<Character> target);

    bool _worldSpace = false;
    Aim _aim;
    Ref<EffectAction> _onHit;
    bool _waitProjectile = true;
    int _amount = 1;
    float _delay = 0;
    float _waitTime = 0;
    float _duration = 0.3f;
    Ref<SceneObject> _spawnTransform;
    Vec2 _spawnpoint;
    float _rotation = 0;
    Vec2 _targetOffset;
    Vec2 _hitPosition;
    /// Height over the straight line, from launch (0) to landing (1).
    Curve _heightCurve;
    Ref<SceneObject> _projectileVFX;
};

}  // namespace Korvane
