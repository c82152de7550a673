#pragma once

#include "game/shop/reward_steps.h"

namespace Korvane {

/// Gives each level from `startingLevel` on `rewardsByLevel` steps, which unlock with its share of fight rooms cleared.
/// The room in which a run ends counts as cleared.
class MainStoryRewardSteps final : public IRewardStepBehaviour {
public:
    void Describe(Fields& f) override;

    RewardLadder GenerateSteps(const SequentialBuffer<std::shared_ptr<Reward>>& rewards) override;
    void Initialize(RewardSteps& track) override;

private:
    void OnStateChanged();

    /// How many of a level's steps so many of its fight rooms are worth.
    int StepsEarnedIn(int level, int rooms) const;
    int StepsEarned() const;
    std::string DescriptionOf(int step) const;

    int _rewardsByLevel = 1;
    int _startingLevel = 0;
    Ref<RewardSteps> _rewardSteps;
};

}  // namespace Korvane
