#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/localization/localization.h"
#include "framework/korvane.h"

namespace Korvane {

/// The numbers that describe a fighter.
enum class StatType {
    MaxHealth,
    Strength,
    BlockMultiplier,
    CritRate,
    CritDamageMultiplier,
    MissRate,
    DamageMultiplier,
    DodgeRate,
    KeepableBlock,
    Lifesteal,
    BlockPenetrationRate,
    ReflectRate,
    ComboRate,
    OneShotRate,
    EndWaveHeal,
};
ENUM_NAMES(StatType, MaxHealth, Strength, BlockMultiplier, CritRate, CritDamageMultiplier, MissRate, DamageMultiplier,
           DodgeRate, KeepableBlock, Lifesteal, BlockPenetrationRate, ReflectRate, ComboRate, OneShotRate, EndWaveHeal);

namespace StatTypeExtension {

/// The short label of a stat in the current language; empty for those that have none.
inline std::string ToFormat(StatType type) {
    switch (type) {
    case StatType::MaxHealth: return Engine::Translate("stat_short_max_health");
    case StatType::BlockMultiplier: return Engine::Translate("stat_short_block");
    case StatType::DamageMultiplier: return Engine::Translate("stat_short_damage");
    default: return "";
    }
}

}  // namespace StatTypeExtension

}  // namespace Korvane
