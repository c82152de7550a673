/*
 * Shows one reward step on a card that can be given another step later. `Initialize` drops the old
 * step, listens to the new one and draws its present state, and from then on the step's event
 * drives the locked, unlocked and claimed looks. A tap only asks the step to claim, so the card
 * changes when the step reports it.
 */
#include "game/shop/views/reward_step_view.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/views/ray.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/reward_steps.h"

namespace Korvane {

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void RewardStepView::Describe(Fields& f) {
    f("selectableRewardView", _selectableRewardView);
    f("description", _description);
    f("ray", _ray);
    f("Root", Root);
    f("locked", _locked);
    f("unlocked", _unlocked);
    f("claimed", _claimed);
}

void RewardStepView::Initialize(RewardStep& step) {
    // Without this a reused card would keep listening to its former step and draw that one's
    // changes.
    Forget();
    Step = step;
    step.onStateChanged.Add(this, &RewardStepView::OnStateChanged);
    _description->SetText(step.Description);
    // The event tells of changes alone, so the state the step is already in is drawn by hand.
    OnStateChanged(step.State);
    _selectableRewardView->Initialize(step.Reward, [this](SelectableRewardView&) {
        // Reads `Step` at the time of the tap, so a tap after `Forget` does nothing.
        if (Step) Step->Claim(&Owner());
    });
}

Ref<Button> RewardStepView::Button() const { return _selectableRewardView->Button(); }

void RewardStepView::Forget() {
    if (Step) Step->onStateChanged.RemoveAll(this);
    Step = nullptr;
    _unlockedSequence.Kill();
    HideRay();
}

void RewardStepView::OnStateChanged(RewardState state) {
    // Ends the wobble when the step leaves the unlocked state, and keeps a repeated unlock from
    // running two at once.
    _unlockedSequence.Kill();
    // Hiding comes first, so that one object can belong to two states.
    if (state != RewardState::Locked) SetAllActive(_locked, false);
    if (state != RewardState::Unlocked) SetAllActive(_unlocked, false);
    if (state != RewardState::Claimed) SetAllActive(_claimed, false);

    switch (state) {
    case RewardState::Locked:
        SetAllActive(_locked, true);
        HideRay();
        break;
    case RewardState::Unlocked:
        SetAllActive(_unlocked, true);
        ShowRay(_ray->Owner());
        StartWobble();
        break;
    case RewardState::Claimed:
        SetAllActive(_claimed, true);
        ShrinkRay();
        break;
    }
}

void RewardStepView::StartWobble() {
    // The sequence loops without end, so its handle must be kept for `Kill`.
    _unlockedSequence = Tweens::Sequence(this)
                            .Append(Tweens::PunchScale(*Root, 0.1f, 0.5f, 1, 1))
                            .Join(Tweens::PunchRotation(*Root, 10, 0.75f, 7, 1))
                            .AppendInterval(0.5f)
                            .SetLoops(Tween::Forever);
}

void RewardStepView::ShrinkRay() {
    Tweens::Scale(_ray->Owner(), 0, 0.25f).SetEase(Ease::InBack).OnComplete([this] { HideRay(); });
}

void RewardStepView::HideRay() {
    _ray->Owner().SetActive(false);
    // Ends a shrink still under way, whose completion could otherwise hide the ray of the next
    // step shown on this card.
    Tweens::Kill(_ray->Owner());
}

}  // namespace Korvane
