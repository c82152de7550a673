#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/economy/reward.h"

namespace Engine {
class Group;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class RewardView;
class RVButton;

/// The level's rewards, and then what else each currency has gained since the run began. All of it is the player's
/// already, and each payment is listed once.
RewardList EarningsOfRun();

/// Deals out a run's earnings as cards, on real time, and then offers to multiply them once for a video.
class EndScreenReward final : public Component {
public:
    void Describe(Fields& f) override;

    /// Only shows them: nothing is claimed.
    void Display(RewardList rewards);
    void ClearRewards();

    /// Grants `multiplier` times what is shown, on top of it.
    void MultiplyRewards(float multiplier);

private:
    void OnWake() override;
    void OnDoubleRewardWatched(bool ok);

    Routine DisplayFirst(RewardList rewards);
    Routine DealCards(RewardList rewards);
    void HideOffer();

    Ref<ScrollView> _scrollRect;
    Ref<RewardView> _rewardViewPrefab;
    float _delay = 0.5f;
    /// The seconds over which the cards of one batch appear.
    float _animSpeed = 0.5f;
    Ref<Group> _doubleRewardRoot;
    Ref<Label> _rewardText;
    Ref<RVButton> _doubleReward;

    RewardList _rewards;
    std::vector<Ref<RewardView>> _views;
};

}  // namespace Korvane
