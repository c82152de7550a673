/*
 * Turns attacks, heals and effect changes into calls on the two characters, and keeps no state of
 * its own. A hit first passes the miss and dodge checks, then the crit roll, the listeners and the
 * target's block, and ends in a wound with its popup. Lifesteal runs through the same healing as
 * any other heal, while reflected damage goes straight to the wound. The miss and dodge flags are
 * only read here, so they must have been rolled before.
 */
#include "game/combat/combat_helper.h"

#include "engine/core/random.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/combat/views/health_popups.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"

namespace Korvane::CombatHelper {

namespace {

// True when `ignore` already holds the bit of `step`, so adding it changes nothing. With `Blocks |
// OnHit` (5), `OnHit` gives 5 | 4 = 5 and is skipped, while `OnAttack` gives 5 | 2 = 7 and is not.
bool Skips(Ignore ignore, Ignore step) { return (ignore | step) == ignore; }

/// Spends the target's block, and returns the damage that gets past it.
float PassBlock(const Character& dealer, Health& target, float damage) {
    // Rounds in the dealer's favour: a rate of 0.25 on 10 damage pierces 3, and 7 meet the block.
    const float piercing = std::ceil(dealer.Stats[StatType::BlockPenetrationRate] * damage);
    const float rest = damage - piercing;
    // A rate above 1 pierces more than there is, which must not hand block to the target.
    return piercing + (rest > 0 ? target.RemoveBlock(rest) : 0);
}

void Wound(Character& character, float amount, bool isCrit) {
    character.Health->TakeDamage(amount);
    character.HitPopup->OnHit(amount, isCrit);
}

/// Shows the miss or the dodge that stops a change of the target's effects, if one does.
bool EffectLands(Character& dealer, Character& target, int stack) {
    const bool isOnAnother = &dealer != &target;
    // A stack below 1, which a listener may have left, counts as a miss even when the fighter acts
    // on itself. The miss comes before the dodge, so only one of them shows.
    if (stack < 1 || (isOnAnother && dealer.IsMissing)) {
        dealer.Missed();
        return false;
    }
    if (isOnAnother && target.IsDodging) {
        target.Dodge();
        return false;
    }
    return true;
}

}  // namespace

// Strength is added before scaling, so the factor multiplies it too: base 5 with strength 2 and a
// multiplier of 1.5 gives ceil(10.5) = 11. With `Scaling::Health` the base acts as a share of the
// maximum health. A negative result becomes 0, which `Damage` then ignores.
float CalculDamage(const Character& dealer, float baseAmount, DamageType type, Scaling scaling) {
    const float bonus = type == DamageType::Physical ? dealer.Stats[StatType::Strength] : 0;
    const float factor = scaling == Scaling::Damage   ? dealer.Stats[StatType::DamageMultiplier]
                         : scaling == Scaling::Health ? dealer.Stats[StatType::MaxHealth]
                                                      : 1;
    return std::max(0.0f, std::ceil(factor * (bonus + baseAmount)));
}

float CalculBlock(const Character& character, float baseAmount) {
    return std::ceil(character.Stats[StatType::BlockMultiplier] * baseAmount);
}

void Damage(Character& dealer, Character& target, float damage, Ignore ignore, DamageType damageType, bool canCrit) {
    if (damage <= 0) return;
    if (dealer.IsMissing) return dealer.Missed();
    if (target.IsDodging) return target.Dodge();

    const bool isPhysical = damageType == DamageType::Physical;
    const bool isCrit =
        &dealer != &target && isPhysical && canCrit && dealer.Stats[StatType::CritRate] >= Random::Value();
    if (isCrit) damage *= dealer.Stats[StatType::CritDamageMultiplier];

    if (!Skips(ignore, Ignore::OnAttack)) dealer.onAttack.Raise(dealer, target, damage);
    // The target comes first and the dealer second here, the reverse of `onAttack`.
    if (!Skips(ignore, Ignore::OnBeforeTakeDamage)) target.Health->onBeforeTakeDamage.Raise(target, dealer, damage);
    damage = std::abs(std::ceil(damage));

    // Reflection is worked out from this value, lifesteal from what passed the block. If 6 of 10
    // are blocked, lifesteal counts 4 and reflection 10.
    const float beforeBlock = damage;
    if (!Skips(ignore, Ignore::Blocks)) damage = PassBlock(dealer, *target.Health, damage);

    const bool isOneShot = isPhysical && target.OneShotable && dealer.Stats[StatType::OneShotRate] > Random::Value();
    // A one-shot takes the whole maximum health, but `damage` keeps its ordinary value for the
    // lifesteal and `onHit` below.
    Wound(target, isOneShot ? target.Health->MaxValue() : damage, isCrit);

    if (!Skips(ignore, Ignore::OnHit)) {
        if (isPhysical) Heal(dealer, std::abs(std::ceil(dealer.Stats[StatType::Lifesteal] * damage)));
        dealer.onHit.Raise(dealer, target, damage);
    }

    const float reflected = isPhysical ? std::ceil(target.Stats[StatType::ReflectRate] * beforeBlock) : 0;
    // Bypasses `Damage`, so a reflected wound is not reflected in turn. Two fighters with a
    // reflect rate would otherwise keep hitting each other.
    if (reflected > 0) Wound(dealer, reflected, false);
}

void Heal(Character& character, float amount) {
    // Keeps lifesteal and other heals from bringing back a dead fighter.
    if (character.Health->IsDead()) return;
    character.Health->Heal(amount);
    character.HitPopup->OnHeal(amount);
}

void AddEffect(Character& dealer, Character& target, Ref<Effect> effect, int stack) {
    // The listeners run first because they may replace the effect or its stack, and the check
    // below must judge the result. They are therefore called even when the effect is then missed
    // or dodged.
    target.onAddEffect.Raise(dealer, target, effect, stack);
    if (EffectLands(dealer, target, stack)) target.Effectable().AddEffect(dealer, target, effect, stack);
}

void RemoveEffect(Character& dealer, Character& target, Ref<Effect> effect, int stack) {
    target.onRemoveEffect.Raise(dealer, target, effect, stack);
    if (EffectLands(dealer, target, stack)) target.Effectable().RemoveEffectStack(effect->GUID, stack);
}

}  // namespace Korvane::CombatHelper
