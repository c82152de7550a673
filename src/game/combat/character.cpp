/*
 * Ties a fighter's health, stats, effects and visuals together for one life at a time. Enabling
 * clears the stats, the listeners and the dodge state, so that an object taken from the pool again
 * starts fresh; Initialize then sets the health from the stats. The start of an action rolls for
 * misses and dodges, and its end reports a dodge that took place. Death unsubscribes the turn,
 * clears the effects and despawns the object after a delay.
 */
#include "game/combat/character.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "framework/tools/singleton.h"
#include "game/combat/enemy.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/combat/views/health_popups.h"
#include "game/combat/views/visuals.h"
#include "game/effects/effectable.h"
#include "game/run/turn_entity.h"

namespace Korvane {

namespace {

constexpr float DyingSeconds = 0.5f;

}  // namespace

void Character::Describe(Fields& f) {
    f("OneShotable", OneShotable);
    f("Stats", Stats, Required);
    f("Health", Health);
    f("effectable", _effectable);
    f("visuals", _visuals);
    f("HitPopup", HitPopup);
    f("Turn", Turn);
}

void Character::OnLoaded(Fields& f) {
    for (const int value : EnumNames(StatType()).values) {
        const auto type = static_cast<StatType>(value);
        if (!Stats.StatDictionnary.Contains(type)) f.Error("Stats", fmt::format("a fighter needs {}", NameOf(type)));
    }

    // A new life refills the health, then clears the stats, and only then joins a side, where perks may change both.
    const auto& components = Owner().Components();
    // False when either is null, so a fighter without a Hero or without an Enemy passes that
    // check. Health at 0, Character at 1 and Hero at 2 is a valid order.
    const auto isBefore = [&](const Component* first, const Component* second) {
        const auto placeOf = [&](const Component* component) {
            return std::find_if(components.begin(), components.end(),
                                [&](const std::unique_ptr<Component>& each) { return each.get() == component; });
        };
        return first && second && placeOf(first) < placeOf(second);
    };
    if (isBefore(this, Health.Get())) f.Error("Health", "the Health must come before the Character");
    if (isBefore(Owner().Get<Hero>().Get(), this) || isBefore(Owner().Get<Enemy>().Get(), this))
        f.Error("a Hero or an Enemy must come after its Character");
}

void Character::OnWake() {
    Health->onDeath.Add(this, &Character::Die);
    Health->onHealthChanged.Add(this, [this](float change) { _visuals->OnHealthChanged(*Health, change); });
    Health->onBlockChanged.Add(_visuals.Get(), &Visuals::OnBlockChanged);
    Stats.AddListener(this, &Character::OnStatChanged);
}

void Character::OnEnable() {
    Stats.Clear();
    ForgetListeners();
    IsMissing = IsDodging = _hasDodgedSomething = false;
    _actionBlocker = 0;

    const Ref<FightManager> fight = Singleton::Get<FightManager>();
    fight->onActionStarted.Add(this, &Character::OnActionStarted);
    fight->onActionEnded.Add(this, &Character::OnActionEnded);
}

void Character::OnDisable() {
    ClearEffects();
    ForgetListeners();
    if (const Ref<FightManager> fight = Singleton::Get<FightManager>()) {
        fight->onActionStarted.RemoveAll(this);
        fight->onActionEnded.RemoveAll(this);
    }
}

// Drops what others subscribed for one life, both when it begins and when it ends. The health's
// other events are left out on purpose: OnWake binds them once, and clearing them would cut the
// fighter off from its own death and visuals.
void Character::ForgetListeners() {
    onAttack.Clear();
    onHit.Clear();
    onAddEffect.Clear();
    Health->onBeforeTakeDamage.Clear();
}

void Character::Initialize() {
    // Rounded up, so 10.2 gives 11. The maximum is set before the reset so that the refill uses
    // the new one.
    Health->HealthPoint.SetMax(std::ceil(Stats[StatType::MaxHealth]));
    Health->HealthPoint.Reset();
}

void Character::Initialize(const Korvane::Stats& stats) {
    // Effects go first, so whatever their removal does to the stats falls on the old values, which
    // are then replaced.
    ClearEffects();
    Stats = stats;
    Initialize();
}

void Character::ClearEffects() { _effectable->Clear(); }

void Character::Missed() { _visuals->Missed(); }

void Character::Dodge() {
    // Several dodges within one action show the visual once; OnActionEnded lowers the flag again.
    if (!std::exchange(_hasDodgedSomething, true)) _visuals->Dodge();
}

void Character::ExtraAttack() { _visuals->ExtraAttack(); }

void Character::SetCanLaunchAction(int count) {
    _actionBlocker = count;
    _visuals->SetFreeze(CanLaunchAction());
}

void Character::OnActionBlocked() {
    _visuals->Hit();
    _visuals->Flash();
    // Each blocked action uses up one: a count of 2 becomes 1, then 0, and stays there.
    SetCanLaunchAction(std::max(_actionBlocker - 1, 0));
}

void Character::OnStatChanged(StatType type, float value) {
    if (type == StatType::MaxHealth) Health->HealthPoint.SetMax(std::ceil(value));
}

void Character::OnActionStarted(Ref<Character> actor) {
    // Only the acting fighter rolls for a miss, while the dodge is rolled by each listening
    // fighter, the actor included. Each roll is made once, at the start of the action.
    if (actor == this) IsMissing = Stats[StatType::MissRate] > Random::Value();
    IsDodging = Stats[StatType::DodgeRate] > Random::Value();
}

void Character::OnActionEnded() {
    if (std::exchange(_hasDodgedSomething, false)) onDodged.Raise();
}

void Character::Die() {
    Turn->Unsubscribe();
    ClearEffects();
    _visuals->Death();
    Pool::DespawnAfter(Owner(), DyingSeconds);
}

}  // namespace Korvane
