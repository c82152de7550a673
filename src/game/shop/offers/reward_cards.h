#pragma once

#include <vector>

#include "game/economy/reward.h"

namespace Korvane {

class RewardView;

/// Replaces `views` with one pooled card in `container` for each of `rewards`.
void ShowRewards(const RewardList& rewards, Ref<RewardView> prefab, SceneObject& container,
                 std::vector<Ref<RewardView>>& views);

}  // namespace Korvane
