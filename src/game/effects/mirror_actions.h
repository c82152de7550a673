#pragma once

#include <functional>
#include <vector>

#include "game/effects/targeted_action.h"
#include "game/effects/wait_conditions.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

class Effect;

/// While it has stacks, cancels what other fighters do to its targets, and sends it all back when their action ends.
class MirrorAction final : public TargetedAction {
public:
    void Describe(Fields& f) override;

    Routine Play(SharedEffectData data) override;
    void Cleanup() override;

    /// After each volley.
    Event<> onReflect;

private:
    /// One thing that was kept from `holder`, and the rule that does it to the attacker instead.
    struct Reflection {
        LifeRef<Character> holder;
        std::function<void(Character& holder, Character& attacker)> apply;
    };
    using EffectRule = void (*)(Character&, Character&, Ref<Effect>, int);

    void OnEnable() override;
    Routine Play(SharedEffectData data, Ref<Character> target) override;
    void Cleanup(const EffectData& data, Character& target) override;

    bool Intercepts(const Character& dealer, const Character& holder) const;
    void OnBeforeTakeDamage(Character& holder, Character& dealer, float& damage);
    void OnEffectChange(EffectRule rule, Character& dealer, Character& holder, Ref<Effect> effect, int& stack);
    void OnActionEnded(Ref<Character> attacker);
    Routine Reflect(LifeRef<Character> attacker, std::vector<Reflection> reflections);

    Ref<SceneObject> _mirror;
    Ref<SpriteRenderer> _mirrorRenderer;
    Ref<SceneObject> _projectileVFX;
    Ref<SceneObject> _spawnPoint;
    float _projectileDuration = 0.25f;

    std::vector<Reflection> _reflectAction;
};

/// Fades and shrinks a mirror away.
class MirrorEndAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Ref<SceneObject> _mirror;
    Ref<SpriteRenderer> _mirrorRenderer;
};

/// Passes after each volley of `mirror`.
class MirrorWaitCondition final : public WaitCondition {
public:
    void Describe(Fields& f) override;

private:
    void StartListening() override;

    Ref<MirrorAction> _mirror;
};

}  // namespace Korvane
