#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/views/view.h"

namespace Korvane {

class RewardStepView;
class RewardSteps;
class VirtualizedScroll;

/// The reward track as a recycled list that keeps the current step in view. It has 12 cards, so the list's margin must
/// be small.
class RewardStepsView final : public View {
public:
    void Describe(Fields& f) override;

    /// Every card, shown or not; empty until it has started.
    std::vector<Ref<RewardStepView>> Views;

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<SceneObject> SpawnCard(SceneObject& container);
    void Bind(SceneObject& card, int index);
    Vec2 TargetPosition() const;
    void OnRewardStepIncrease();

    Ref<RewardSteps> _rewardSteps;
    Ref<VirtualizedScroll> _scrollrect;
    Ref<RewardStepView> _viewPrefab;
};

}  // namespace Korvane
