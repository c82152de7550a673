#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Korvane {

class RaritySO;

/// A rate for each rarity: `{rarities/common: 60, rarities/rare: 10}`.
using RarityRates = OrderedMap<Ref<RaritySO>, float>;

/// Ranks the rarities by a random fraction of each one's rate, highest first; ties keep the table's order.
///
/// The odds are not proportional to the rates: at half of another's rate, a rarity beats it one time in four.
std::vector<Ref<RaritySO>> OrderedRarities(const RarityRates& rates);

}  // namespace Korvane
