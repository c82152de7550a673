/*
 * Scales a copy of the rates by separate random draws and sorts it.
 */
#include "framework/rarity/rarity_rates.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Korvane {

std::vector<Ref<RaritySO>> OrderedRarities(const RarityRates& rates) {
    RarityRates scores = rates;
    // Rates 60 and 10 with draws 0.1 and 0.9 score 6 and 9, so the lower rate ranks first.
    for (auto& [rarity, score] : scores) score *= Random::Value();
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    std::vector<Ref<RaritySO>> ranking;
    for (const auto& [rarity, score] : scores) ranking.push_back(rarity);
    return ranking;
}

}  // namespace Korvane
