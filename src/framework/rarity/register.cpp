/*
 * Registers the rarity asset and its manager, the manager with order -2.
 */
#include "engine/data/types.h"
#include "framework/rarity/rarity_manager.h"
#include "framework/rarity/rarity_so.h"

namespace Korvane {

void RegisterRarity(Types& types) {
    types.Add<RaritySO>();
    types.Add<RarityManager>().Order(-2);
}

}  // namespace Korvane
