#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Korvane {
class Character;
class Effect;
}  // namespace Korvane

/// The rules that every attack, block, heal and status effect goes through.
namespace Korvane::CombatHelper {

/// Only `Physical` damage gains from strength, crits, kills outright, steals life and is reflected.
enum class DamageType { None, Physical, Poison, Burn };
ENUM_NAMES(DamageType, None, Physical, Poison, Burn);

/// What damage is multiplied by: nothing, or the dealer's `DamageMultiplier` or `MaxHealth`.
enum class Scaling { None, Damage, Health };
ENUM_NAMES(Scaling, None, Damage, Health);

/// The steps of `Damage` that a hit can skip.
enum class Ignore { None = 0, Blocks = 1, OnAttack = 2, OnHit = 4, OnBeforeTakeDamage = 8 };
ENUM_NAMES(Ignore, None, Blocks, OnAttack, OnHit, OnBeforeTakeDamage);

constexpr Ignore operator|(Ignore a, Ignore b) {
    return static_cast<Ignore>(static_cast<int>(a) | static_cast<int>(b));
}

float CalculDamage(const Character& dealer, float baseAmount, DamageType type, Scaling scaling);
float CalculBlock(const Character& character, float baseAmount);

/// Resolves one hit: miss, dodge, critical, listeners, block, one-shot, lifesteal and reflection, in that order.
void Damage(Character& dealer, Character& target, float damage, Ignore ignore, DamageType damageType, bool canCrit);

void Heal(Character& character, float amount);

/// `effect` is a template. Between two fighters, both can be missed and dodged.
void AddEffect(Character& dealer, Character& target, Ref<Effect> effect, int stack);
void RemoveEffect(Character& dealer, Character& target, Ref<Effect> effect, int stack);

}  // namespace Korvane::CombatHelper
