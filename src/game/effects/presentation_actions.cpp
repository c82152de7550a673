/*
 * Plays the visible and audible side of effects. The animation, particle, shake and sound actions
 * start something and finish a frame later, without waiting for it to end. `ProjectileAction` goes
 * further: `Play` runs a volley for each target, `Volley` schedules the launches, and `Launch`
 * flies one projectile and starts the `onHit` tree where it lands. Fighters are held as `LifeRef`
 * and tested again after each delay, because they may leave in between.
 */
#include "game/effects/presentation_actions.h"

#include "engine/data/fields.h"
#include "engine/render/particles.h"
#include "engine/tweens/tweens.h"
#include "framework/camera/cam_shake.h"
#include "framework/sound/play_sound.h"
#include "game/combat/character.h"
#include "game/combat/views/visuals.h"

namespace Korvane {

void AnimationAction::Describe(Fields& f) {
    TargetedAction::Describe(f);
    f("anims", _anims);
}

Routine AnimationAction::Play(SharedEffectData, Ref<Character> target) {
    switch (_anims) {
    case Anim_e::Attack: target->Visuals().Attack(); break;
    case Anim_e::Buff: target->Visuals().Buff(); break;
    case Anim_e::Hit: target->Visuals().Hit(); break;
    }
    co_await NextFrame();
}

void ParticlesAction::Describe(Fields& f) { f("particle", _particle); }

Routine ParticlesAction::Play(SharedEffectData) {
    _particle->Play();
    co_await NextFrame();
}

void ShakeAction::Describe(Fields& f) { f("settings", _settings); }

Routine ShakeAction::Play(SharedEffectData) {
    _settings->Shake();
    co_await NextFrame();
}

void SoundAction::Describe(Fields& f) { f("sound", _sound); }

Routine SoundAction::Play(SharedEffectData) {
    _sound->PlayEffect();
    co_await NextFrame();
}

void SpawnAction::Describe(Fields& f) {
    f("useTargeting", _useTargeting);
    _aim.Describe(f);
    f("prefab", _prefab, Template);
    f("offset", _offset);
    f("worldPosition", _worldPosition);
    f("rotation", _rotation);
}

Routine SpawnAction::Play(SharedEffectData data) {
    // The aim is not consulted here, so exactly one copy appears, even if there is nobody to
    // target.
    if (!_useTargeting) {
        Pool::Spawn(_prefab, nullptr, {_worldPosition, _rotation});
        co_return;
    }
    const std::vector<LifeRef<Character>> targets = _aim.Choose(*data);
    for (const LifeRef<Character>& target : targets) {
        // A target that has left is skipped but still takes up its frame, so the spawns stay one
        // frame apart.
        if (target) Pool::Spawn(_prefab, nullptr, {target->Owner().Position() + _offset, _rotation});
        co_await NextFrame();
    }
}

void ProjectileAction::Describe(Fields& f) {
    f("worldSpace", _worldSpace);
    _aim.Describe(f);
    f("onHit", _onHit, Optional);
    f("waitProjectile", _waitProjectile);
    f("amount", _amount, NonNegative);
    f("delay", _delay, NonNegative);
    f("waitTime", _waitTime, NonNegative);
    f("duration", _duration, Positive);
    f("spawnTransform", _spawnTransform, Optional);
    f("spawnpoint", _spawnpoint);
    f("rotation", _rotation);
    f("targetOffset", _targetOffset);
    f("hitPosition", _hitPosition);
    f("heightCurve", _heightCurve);
    f("projectileVFX", _projectileVFX, Template);
}

Routine ProjectileAction::Play(SharedEffectData data) {
    const LifeRef<Character> source = data->Source;
    // In world space the list has one entry, so there is a single volley. `Launch` still needs
    // that target alive, although the projectile flies to `_hitPosition`.
    const std::vector<LifeRef<Character>> targets =
        _worldSpace ? std::vector{LifeRef(data->Target)} : _aim.Choose(*data);
    for (const LifeRef<Character>& target : targets) co_await Volley(source, target);
}

Routine ProjectileAction::Volley(LifeRef<Character> source, LifeRef<Character> target) {
    for (int i = 0; i < _amount; ++i) {
        // With an amount of 3 and a delay of 0.2 the launches are due at 0, 0.2 and 0.4 seconds.
        Tweens::Delay(this, static_cast<float>(i) * _delay, [=, this] { Launch(source, target); }).OnRealTime();
    }
    if (_waitProjectile) {
        // With those numbers and a duration of 0.3 this waits 0.9 seconds plus `_waitTime`, while
        // the last projectile is due to land at 0.7.
        co_await Seconds(static_cast<float>(_amount) * _delay + _duration + _waitTime);
    } else {
        // The next target's volley starts a frame later, so volleys overlap.
        co_await NextFrame();
    }
}

void ProjectileAction::Launch(LifeRef<Character> source, LifeRef<Character> target) {
    if (!source || !target) return;
    const Vec2 start = _spawnpoint + (_spawnTransform ? _spawnTransform->Position() : Vec2());
    // Fixed at launch: a target that moves during the flight is not followed.
    const Vec2 end = _worldSpace ? _hitPosition : target->Owner().Position() + _targetOffset;
    const Ref<SceneObject> projectile = Pool::Spawn(_projectileVFX, nullptr, {start, _rotation});

    const auto fly = [=, height = _heightCurve](float progress) {
        // The curve only lifts the point: halfway from (0, 0) to (4, 0) with a height of 2 it is
        // at (2, 2). It has to end at 0 for the projectile to finish on `end`.
        projectile->SetPosition(Lerp(start, end, progress) + Vec2{0, height.Evaluate(progress)});
    };
    // The source hosts the tree, because the item that fired may be back in the pool by now.
    const auto land = [=, onHit = _onHit] {
        // Comes before the checks, so the projectile returns to the pool even if a fighter has
        // left.
        Pool::Despawn(*projectile);
        if (onHit && source && target) source->StartRoutine(onHit->Play(EffectData::Make(source.Get(), target.Get())));
    };
    Tweens::Value(projectile, 0.0f, 1.0f, _duration, fly).SetEase(Ease::Linear).OnComplete(land);
}

}  // namespace Korvane
