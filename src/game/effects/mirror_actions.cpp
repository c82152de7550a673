/*
 * Catches damage and effect changes that others aim at the mirror's targets and returns them in
 * one volley. The handlers on each target set the caller's damage or stack to 0 and store a
 * callable in `_reflectAction`. When the attacker's action ends, that list moves into `Reflect`,
 * which sends one projectile and runs the callables on arrival. `onReflect` is raised after them,
 * and `MirrorWaitCondition` listens to it.
 */
#include "game/effects/mirror_actions.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tweens/tweens.h"
#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"

namespace Korvane {

namespace {

constexpr float MotionSeconds = 0.5f;
constexpr float Recoil = 0.5f;
constexpr float LaunchDelay = 0.15f;

/// Fades and scales the mirror to `presence`, which is 0 or 1.
void Morph(SceneObject& mirror, SpriteRenderer& renderer, float presence, Ease ease) {
    // The fade stays linear because a back ease overshoots, which would push alpha outside 0 to 1.
    Tweens::To(renderer, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha, presence, MotionSeconds)
        .SetEase(Ease::Linear);
    Tweens::Scale(mirror, presence, MotionSeconds).SetEase(ease);
}

}  // namespace

void MirrorAction::Describe(Fields& f) {
    TargetedAction::Describe(f);
    f("mirror", _mirror);
    f("mirrorRenderer", _mirrorRenderer);
    f("projectileVFX", _projectileVFX, Template);
    f("spawnPoint", _spawnPoint);
    f("projectileDuration", _projectileDuration, Positive);
    f("onReflect", onReflect);
}

void MirrorAction::OnEnable() {
    // Tweens left from an earlier showing would go on writing over the start values set below.
    Tweens::Kill(*_mirrorRenderer);
    Tweens::Kill(*_mirror);
    _mirrorRenderer->color = Color().WithAlpha(0);
    _mirror->SetLocalScale(0);
    Morph(*_mirror, *_mirrorRenderer, 1, Ease::OutBack);
}

Routine MirrorAction::Play(SharedEffectData data) {
    _reflectAction.clear();
    Singleton::Get<FightManager>()->onActionEnded.Add(this, &MirrorAction::OnActionEnded);
    co_await TargetedAction::Play(data);
}

void MirrorAction::Cleanup() {
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) fight->onActionEnded.RemoveAll(this);
    TargetedAction::Cleanup();
}

Routine MirrorAction::Play(SharedEffectData, Ref<Character> target) {
    target->onAddEffect.Add(this, std::bind_front(&MirrorAction::OnEffectChange, this, &CombatHelper::AddEffect));
    target->onRemoveEffect.Add(this, std::bind_front(&MirrorAction::OnEffectChange, this, &CombatHelper::RemoveEffect));
    target->Health->onBeforeTakeDamage.Add(this, &MirrorAction::OnBeforeTakeDamage);
    co_await NextFrame();
}

void MirrorAction::Cleanup(const EffectData&, Character& target) {
    target.onAddEffect.RemoveAll(this);
    target.onRemoveEffect.RemoveAll(this);
    target.Health->onBeforeTakeDamage.RemoveAll(this);
}

bool MirrorAction::Intercepts(const Character& dealer, const Character& holder) const {
    // What a holder does to itself passes through. The stack is read at each call, so catching
    // stops once it is 0.
    return &dealer != &holder && _data->Stack > 0;
}

void MirrorAction::OnBeforeTakeDamage(Character& holder, Character& dealer, float& damage) {
    if (!Intercepts(dealer, holder)) return;
    // The exchange zeroes the caller's damage and keeps the old value: a hit of 7 becomes 0, and 7
    // goes back to the attacker.
    const auto hitBack = [amount = std::exchange(damage, 0.0f)](Character& from, Character& to) {
        using enum CombatHelper::Ignore;
        CombatHelper::Damage(from, to, amount, OnAttack | OnHit | OnBeforeTakeDamage, CombatHelper::DamageType::None,
                             false);
    };
    _reflectAction.push_back({Ref(&holder), hitBack});
}

void MirrorAction::OnEffectChange(EffectRule rule, Character& dealer, Character& holder, Ref<Effect> effect,
                                  int& stack) {
    if (!Intercepts(dealer, holder)) return;
    const int count = std::exchange(stack, 0);
    _reflectAction.push_back({Ref(&holder), [=](Character& from, Character& to) { rule(from, to, effect, count); }});
}

void MirrorAction::OnActionEnded(Ref<Character> attacker) {
    // The empty test comes first because `_data` may not be set yet: this handler is added before
    // the base `Play` stores it.
    if (_reflectAction.empty() || attacker == _data->Source || _data->Stack <= 0) return;
    // The list is emptied before the volley flies, so anything caught meanwhile belongs to the
    // next one.
    StartRoutine(Reflect(attacker, std::exchange(_reflectAction, {})));
}

Routine MirrorAction::Reflect(LifeRef<Character> attacker, std::vector<Reflection> reflections) {
    Tweens::PunchScale(*_mirror, Recoil, MotionSeconds, 1, 1);
    co_await Seconds(LaunchDelay);
    if (!attacker) co_return;

    const Vec2 start = _spawnPoint->Position();
    const Ref<SceneObject> projectile = Pool::Spawn(_projectileVFX, nullptr, {start, _spawnPoint->Rotation()});
    // Captures are copies because this routine has ended by the time the projectile lands. The
    // action itself may be gone too, hence `self`.
    const auto arrive = [=, self = LifeRef(Ref(this))] {
        Pool::Despawn(*projectile);
        if (!attacker) return;
        for (const auto& [holder, apply] : reflections) {
            // Checked for each entry, since an earlier one may have removed either fighter.
            if (holder && attacker) apply(*holder.Get(), *attacker.Get());
        }
        if (self) self->onReflect.Raise();
    };
    // The flight is level: from (-2, 1) towards an attacker at (3, 0) it ends at (3, 1).
    Tweens::Move(*projectile, {attacker->Owner().Position().x, start.y}, _projectileDuration)
        .SetEase(Ease::Linear)
        .OnComplete(arrive);
}

void MirrorEndAction::Describe(Fields& f) {
    f("mirror", _mirror);
    f("mirrorRenderer", _mirrorRenderer);
}

Routine MirrorEndAction::Play(SharedEffectData) {
    Tweens::Kill(*_mirror);
    Morph(*_mirror, *_mirrorRenderer, 0, Ease::InBack);
    // As long as both tweens of `Morph`, so the routine ends when the mirror has vanished.
    co_await Seconds(MotionSeconds);
}

void MirrorWaitCondition::Describe(Fields& f) { f("mirror", _mirror); }

void MirrorWaitCondition::StartListening() { Listen(*_mirror, _mirror->onReflect, &WaitCondition::Pass); }

}  // namespace Korvane
