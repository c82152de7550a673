#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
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

/// The short label of a stat; empty for those that have none.
constexpr std::string_view ToFormat(StatType type) {
    switch (type) {
    case StatType::MaxHealth: return "HP";
    case StatType::BlockMultiplier: return "DEF";
    case StatType::DamageMultiplier: return "ATK";
    default: return "";
    }
}

}  // namespace StatTypeExtension

}  // namespace Korvane
