/*
 * Feeds the track's steps to a virtualized list, which calls `SpawnCard` to make a card and `Bind`
 * to give it the step at an index. The list starts at the current step, and glides on each time
 * the step increases.
 */
#include "game/shop/views/reward_steps_view.h"

#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/virtualized_scroll.h"
#include "game/shop/reward_steps.h"
#include "game/shop/views/reward_step_view.h"

namespace Korvane {

namespace {

constexpr int CardCount = 12;
constexpr float ScrollSeconds = 0.25f;

}  // namespace

void RewardStepsView::Describe(Fields& f) {
    f("rewardSteps", _rewardSteps);
    f("scrollrect", _scrollrect);
    f("viewPrefab", _viewPrefab, Template);
}

void RewardStepsView::OnStart() {
    // An empty track never sets up the list and never listens for increases.
    if (_rewardSteps->Rewards.empty()) return;
    _scrollrect->Initialize(std::bind_front(&RewardStepsView::SpawnCard, this),
                            std::bind_front(&RewardStepsView::Bind, this), _viewPrefab->Owner().Size(), CardCount,
                            Count(_rewardSteps->Rewards));
    _rewardSteps->onRewardStepIncrease.Add(this, &RewardStepsView::OnRewardStepIncrease);
    _scrollrect->ScrollRect->Content().SetAnchoredPosition(TargetPosition());
    // The content has just jumped, so the list must work out again which items are visible.
    _scrollrect->UpdateVisibleItems();
}

// The cards forgot their steps when the track was hidden, and the list binds only those that scroll into view.
void RewardStepsView::OnEnable() {
    for (const Ref<SceneObject>& card : _scrollrect->VisibleItems()) Bind(*card, _scrollrect->GetIndexOf(*card));
}

Ref<SceneObject> RewardStepsView::SpawnCard(SceneObject& container) {
    // The new card is kept in `Views`, and the list gets its owner.
    return Views.emplace_back(Instantiate(_viewPrefab, &container))->Owner();
}

void RewardStepsView::Bind(SceneObject& card, int index) {
    card.Get<RewardStepView>()->Initialize(*_rewardSteps->Rewards.at(index));
}

// Aims one past the current step: with `Step()` at 4 the list is asked for item 5.
Vec2 RewardStepsView::TargetPosition() const { return _scrollrect->CalculateTargetPosition(_rewardSteps->Step() + 1); }

void RewardStepsView::OnRewardStepIncrease() {
    SceneObject& content = _scrollrect->ScrollRect->Content();
    // A second increase during the glide replaces it, and moves on from wherever the content has
    // got to.
    Tweens::Kill(content);
    Tweens::MoveAnchored(content, TargetPosition(), ScrollSeconds).SetEase(Ease::Linear);
}

}  // namespace Korvane
