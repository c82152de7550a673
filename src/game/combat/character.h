#pragma once

#include "engine/scene/component.h"
#include "framework/stats/stats.h"

namespace Korvane {

class Character;
class Effect;
class Effectable;
class Health;
class HealthPopupSpawner;
class TurnEntity;
class Visuals;

/// Listeners get the dealer, the target, and the effect and its stack count, both of which they may replace.
using EffectEvent = Event<Character&, Character&, Ref<Effect>&, int&>;

/// What the hero and the enemies have in common: stats, health, status effects and the events of a fight.
///
/// Fighters are pooled. Each life starts with no stat modifier and no listener on `onAttack`, `onHit`, `onAddEffect`
/// or the health's `onBeforeTakeDamage`.
class Character final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Takes the maximum health from the stats, and fills the health.
    void Initialize();

    /// The same after dropping every effect and taking over `stats`.
    void Initialize(const Korvane::Stats& stats);

    Korvane::Effectable& Effectable() const { return *_effectable; }
    Korvane::Visuals& Visuals() const { return *_visuals; }

    void ClearEffects();
    void Missed();
    void Dodge();
    void ExtraAttack();

    bool CanLaunchAction() const { return _actionBlocker <= 0; }

    /// Blocks its next `count` actions.
    void SetCanLaunchAction(int count);

    /// Takes the place of an action that was blocked.
    void OnActionBlocked();

    /// Whether a lucky hit may kill it outright.
    bool OneShotable = false;
    Korvane::Stats Stats;
    Ref<Korvane::Health> Health;
    Ref<HealthPopupSpawner> HitPopup;
    Ref<TurnEntity> Turn;

    /// Rolled when an action starts, and valid until the next roll.
    bool IsMissing = false;
    bool IsDodging = false;

    /// Raised on the dealer with the dealer, the target and the damage: before the hit lands, and with what got
    /// through.
    Event<Character&, Character&, float> onAttack;
    Event<Character&, Character&, float> onHit;
    /// Once at the end of an action during which it dodged.
    Event<> onDodged;
    EffectEvent onAddEffect;
    EffectEvent onRemoveEffect;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ForgetListeners();
    void OnStatChanged(StatType type, float value);
    void OnActionStarted(Ref<Character> actor);
    void OnActionEnded();
    void Die();

    Ref<Korvane::Effectable> _effectable;
    Ref<Korvane::Visuals> _visuals;
    int _actionBlocker = 0;
    bool _hasDodgedSomething = false;
};

}  // namespace Korvane
