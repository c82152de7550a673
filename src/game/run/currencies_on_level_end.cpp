/*
 * Works out which share of the level was reached and lets each payment whose level condition holds
 * claim by it.
 */
#include "game/run/currencies_on_level_end.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "game/run/level_data.h"

namespace Korvane {

void CurrenciesOnLevelEnd::Describe(Fields& f) {
    f("currencies", _currencies);
    f("ftueRewards", _ftueRewards);
}

void CurrenciesOnLevelEnd::ClaimAt(const LevelData& levelData, int level, int waves) {
    // Reaching room 3 of 4 gives 0.75, which pays the regular currencies in part and skips the
    // second list.
    const float share =
        std::clamp(static_cast<float>(waves) / static_cast<float>(levelData.GetRoomCount()), 0.0f, 1.0f);
    for (const auto& gain : _currencies) {
        if (level >= gain->MinimumLevel) gain->Claim(levelData, level, waves, share);
    }
    if (share < 1) return;
    for (const auto& gain : _ftueRewards) {
        if (level == gain->MinimumLevel) gain->Claim(levelData, level, waves, share);
    }
}

}  // namespace Korvane
