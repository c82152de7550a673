/*
 * Changes the stats, health and block of fighters. StatPerk and HealPerk act at once in Apply,
 * while the others wait for battle, enemy or turn events, mostly through their base classes. Stat
 * modifiers carry the perk as their source, and by that StatPerk finds its own again in Clear.
 */
#include "game/perks/behaviours/fighter_perks.h"

#include <cmath>

#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/combat_helper.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/combat/hero.h"
#include "game/combat/views/health_popups.h"
#include "game/run/turn_manager.h"

namespace Korvane {
namespace {

// A share of 0.25 with a maximum of 80 heals 20; without a hero nothing happens.
void HealShare(Ref<Character> hero, float share) {
    if (hero) CombatHelper::Heal(*hero, share * hero->Health->MaxValue());
}

}  // namespace

void StatPerk::Apply(PerkData& data) {
    if (!data.Character) return;
    // Worked out before the modifier goes in, so the new stat cannot sway it. A flat 10 heals 10,
    // while a percent value of 0.5 at 45 health heals 23, rounded up.
    const float heal = Type == StatModType::Flat ? Value : std::ceil(Value * data.Character->Health->Value());
    data.Character->Stats.AddModifier(StatType, Build(this));
    CombatHelper::Heal(*data.Character, heal);
}

// Takes back the modifier only; the health gained in Apply stays.
void StatPerk::Clear(PerkData& data) {
    if (data.Character) data.Character->Stats.RemoveModifiers(StatType, this);
}

void StatOnEnemy::Describe(Fields& f) {
    f("statType", _statType, Required);
    f("modifierType", _modifierType);
    f("value", _value, Required);
}

void StatOnEnemy::OnEnemyAdded(Ref<Character> enemy) {
    enemy->Stats.AddModifier(_statType, std::make_shared<StatModifier>(_value, _modifierType, this));
}

void HealPerk::Apply(PerkData& data) { HealShare(data.Character, _percentHeal); }

void HealOnBattleEnded::OnBattleEnded() { HealShare(PlayerCharacter(), _amount); }

void StartingBlock::Apply(PerkData& data) {
    OnBattleStartPerk::Apply(data);
    // A perk taken in mid-battle thus gives its block at the hero's next turn.
    _turn = 0;
    data.TurnManager->onTurnStarted.Add(this, &StartingBlock::OnTurn);
}

void StartingBlock::Clear(PerkData& data) {
    OnBattleStartPerk::Clear(data);
    data.TurnManager->onTurnStarted.RemoveAll(this);
}

void StartingBlock::OnTurn(Ref<ITurnEntity> entity) {
    // The hero test comes first, so other fighters' turns do not advance the counter. Only the old
    // value 0 passes.
    if (!entity.As<Hero>() || _turn++ > 0) return;
    const Ref<Character> hero = PlayerCharacter();
    hero->Health->AddBlock(CombatHelper::CalculBlock(*hero, static_cast<float>(_amount)));
}

void WeaklingPerk::OnBattleStart() {
    for (const Ref<Character>& enemy : Singleton::Get<FightManager>()->Enemies()) {
        if (!enemy->Health->IsFullLife()) continue;
        // A quarter of 30 is 7.5, so the enemy loses 8.
        const float lost = std::ceil(_percentLost * enemy->Health->MaxValue());
        enemy->Health->TakeDamage(lost);
        enemy->HitPopup->OnHit(lost, false);
    }
}

}  // namespace Korvane
