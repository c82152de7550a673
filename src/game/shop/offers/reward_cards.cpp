/*
 * Swaps a list of reward cards for new ones by way of the pool, in the order of the rewards.
 */
#include "game/shop/offers/reward_cards.h"

#include "engine/scene/pool.h"
#include "game/economy/views/reward_view.h"

namespace Korvane {

void ShowRewards(const RewardList& rewards, Ref<RewardView> prefab, SceneObject& container,
                 std::vector<Ref<RewardView>>& views) {
    // The list is emptied before the loop, so the new cards start at index 0.
    for (const Ref<RewardView>& view : std::exchange(views, {})) Pool::Despawn(view->Owner());
    for (const auto& reward : rewards) {
        views.push_back(Pool::Spawn(prefab, &container));
        views.back()->Initialize(reward);
    }
}

}  // namespace Korvane
