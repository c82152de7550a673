/*
 * Supplies the defaults that concrete rewards share: how they queue themselves for a claim and
 * which sprites stand for them.
 */
#include "game/economy/reward.h"

#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"
#include "game/economy/item_so.h"
#include "game/economy/reward_manager.h"

namespace Korvane {

void Reward::Describe(Fields& f) { f("iconOverride", _iconOverride); }

Sprite Reward::Background() const { return ItemBackground(Rarity()); }

// `shared_from_this` throws if no `shared_ptr` owns the reward.
void Reward::AddReward(RewardManager& manager) { manager.Rewards.push_back(shared_from_this()); }

Sprite Reward::Icon() const {
    const Ref<ItemSO> item = Item();
    // The override wins; with neither, the empty override itself is returned.
    return _iconOverride || !item ? _iconOverride : item->Icon;
}

Sprite ItemBackground(const RaritySO* rarity) {
    const Sprite* background = rarity ? rarity->Backgrounds.Find("item") : nullptr;
    return background ? *background : Sprite();
}

}  // namespace Korvane
