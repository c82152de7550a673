/*
 * Each forcing step finds one button, subscribes to its press, highlights and points at the
 * target, then hands over to `WaitForClick`, which polls once a frame until `complete` is set or
 * the button stops being pressable. What the step found stays in a member, because a tutorial can
 * be cancelled in the middle of a wait and `Clear` must then still reach the handler to remove it.
 * The other steps wait for a popup event, scroll a list or reset a position.
 */
#include "game/tutorials/guided_steps.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/scroll/scroll_helper.h"
#include "framework/tools/singleton.h"
#include "game/economy/views/currency_button.h"
#include "game/equipment/views/equipment_menu.h"
#include "game/equipment/views/equipment_popup.h"
#include "game/equipment/views/equipment_views.h"
#include "game/heroes/views/hero_view.h"
#include "game/shop/offers/special_offer_manager.h"
#include "game/shop/views/reward_step_view.h"
#include "game/shop/views/reward_steps_view.h"
#include "game/talents/linear_talent_tree.h"
#include "game/talents/views/linear_talent_tree_view.h"
#include "game/talents/views/talent_view.h"
#include "game/tutorials/tutorial_manager.h"

namespace Korvane::Tutorials {
namespace {

using FingerType = TutorialManager::FingerType;

// The tests run from left to right, so a null button or an owner on its way out is ruled out
// before its state is read.
bool IsPressable(const Ref<Button>& button) {
    return button && !button->Owner().IsBeingDestroyed() && button->Owner().IsActive() && button->IsOperable();
}

void PointAt(SceneObject& target, Vec2 offset) { TutorialManager::ShowFinger(FingerType::Click, offset, 0, target); }

}  // namespace

// Callers subscribe their handler just before this, with no frame in between: the flag left by an
// earlier wait is cleared here, and a click that came sooner would be lost with it.
Routine ForcedClick::WaitForClick(Ref<Button> button) {
    complete = false;
    // The click is tested before the button, so a press that also hides or destroys the button
    // still counts as a click and not as giving up.
    while (!complete) {
        if (!IsPressable(button)) {
            GiveUp();
            co_return;
        }
        co_await NextFrame();
    }
}

// Only sets the flag and clears the screen; the launch must still return, after which
// `Tutorial::Run` reads `GaveUp` and stops.
void ForcedClick::GiveUp() {
    _gaveUp = true;
    TakeDown();
}

void ForcedClick::TakeDown() {
    TutorialManager::HideOverlay();
    TutorialManager::HideFinger();
}

void ForceTalentUpgrade::Describe(Fields& f) {
    f("view", _view);
    f("showFinger", _showFinger);
    f("fingerOffset", _fingerOffset);
}

Routine ForceTalentUpgrade::Launch() {
    Begin();
    const Ref<PlayerTalentTree> tree = Singleton::Get<PlayerTalentTree>();
    // The tree's level is used as the index of the next talent: at level 4, the target is the step
    // with index 4. If the tree or the step is null, the button is null too, and the launch gives
    // up before subscribing.
    _step = tree ? _view->GetStepByIndex(tree->Level()) : nullptr;
    const Ref<Button> button = _step ? _step->Button() : nullptr;
    if (!IsPressable(button)) co_return GiveUp();

    button->onClick.Add(this, &ForceTalentUpgrade::Complete);
    TutorialManager::Highlight(true, {_step->Owner()});
    if (_showFinger) PointAt(_step->Owner(), _fingerOffset);
    co_await WaitForClick(button);
    // A wait that gave up must not show the talent as bought, and the view may have gone during
    // the wait.
    if (Clicked() && _step) _view->SetNodeState(*_step, TalentView::State_e::LastBought);
    Clear();
}

// Hides the finger alone, which is how the overlay outlasts the purchase. When the step gives up,
// `GiveUp` has already taken both down.
void ForceTalentUpgrade::Clear() {
    if (_step) {
        if (const Ref<Button> button = _step->Button()) button->onClick.Remove(this, &ForceTalentUpgrade::Complete);
    }
    TutorialManager::HideFinger();
}

void ForceEquip::Describe(Fields& f) {
    f("view", _view);
    f("popup", _popup);
    f("equipmentFingerOffset", _equipmentFingerOffset);
    f("equipFingerOffset", _equipFingerOffset);
}

Routine ForceEquip::Launch() {
    Begin();
    const std::vector<Ref<SelectableEquipmentView>>& views = _view->GetInventoryViews();
    // An empty grid is not a failure: without `GiveUp`, the tutorial goes on to its next step.
    if (views.empty() || !views.front()) co_return;

    _equipmentView = views.front();
    TutorialManager::Highlight(true, {_equipmentView->Owner()});
    PointAt(_equipmentView->Owner(), _equipmentFingerOffset);
    _equipmentView->onSelected.Add(this, &ForceEquip::OnSelected);
    // This button is only watched for being pressable; the click itself is reported by
    // `onSelected`.
    co_await WaitForClick(_equipmentView->Select());
    // Both waits share `complete`, so a handler left here would let another selection pass for a
    // press on the equip button.
    if (_equipmentView) _equipmentView->onSelected.Remove(this, &ForceEquip::OnSelected);
    if (!Clicked()) co_return;

    // The popup's button is read only once the frame of the selection is over, so that what the
    // selection sets off in that frame comes first.
    co_await EndOfFrame();
    _equipButton = _popup->EquipButton();
    if (!IsPressable(_equipButton)) {
        GiveUp();
        co_return Clear();
    }
    TutorialManager::Highlight(false, {_equipButton->Owner()});
    PointAt(_equipButton->Owner(), _equipFingerOffset);
    _equipButton->onClick.Add(this, &ForceEquip::Complete);
    co_await WaitForClick(_equipButton);
    Clear();
}

void ForceEquip::Clear() {
    if (_equipButton) _equipButton->onClick.Remove(this, &ForceEquip::Complete);
    if (_equipmentView) _equipmentView->onSelected.Remove(this, &ForceEquip::OnSelected);
    TakeDown();
}

void ForceUpgradeHero::Describe(Fields& f) {
    f("heroView", _heroView);
    f("upgradeFingerOffset", _upgradeFingerOffset);
}

Routine ForceUpgradeHero::Launch() {
    Begin();
    const Ref<CurrencyButton> upgrade = _heroView->UpgradeButton();
    _button = upgrade ? upgrade->Button : nullptr;
    // Nothing is subscribed yet, so giving up needs no `Clear`.
    if (!IsPressable(_button)) co_return GiveUp();

    _button->onClick.Add(this, &ForceUpgradeHero::Complete);
    TutorialManager::Highlight(true, {_button->Owner()});
    PointAt(_button->Owner(), _upgradeFingerOffset);
    co_await WaitForClick(_button);
    Clear();
}

void ForceUpgradeHero::Clear() {
    if (_button) _button->onClick.Remove(this, &ForceUpgradeHero::Complete);
    TakeDown();
}

void WaitForPopupClose::Describe(Fields& f) { f("specialOffers", _specialOffers); }

Routine WaitForPopupClose::Launch() {
    // Without the offers there is no popup to wait for.
    if (!_specialOffers) co_return;
    _specialOffers->onPopupClose.Add(this, &WaitForPopupClose::OnClose);
    co_await Wait();
    Clear();
}

void WaitForPopupClose::Clear() {
    if (_specialOffers) _specialOffers->onPopupClose.Remove(this, &WaitForPopupClose::OnClose);
}

void ForceClaimChapterReward::Describe(Fields& f) {
    f("view", _view);
    f("fingerOffset", _fingerOffset);
}

Routine ForceClaimChapterReward::Launch() {
    Begin();
    // Forgets the card of an earlier launch, so that `Clear` does not act on it when no card is
    // active this time.
    _stepView = nullptr;
    for (const Ref<RewardStepView>& view : _view->Views) {
        if (view && view->Owner().IsActive()) {
            _stepView = view;
            break;
        }
    }
    const Ref<Button> button = _stepView ? _stepView->Button() : nullptr;
    if (!IsPressable(button)) {
        GiveUp();
        co_return Clear();
    }

    button->onClick.Add(this, &ForceClaimChapterReward::Complete);
    TutorialManager::Highlight(true, {_stepView->Owner()});
    PointAt(_stepView->Owner(), _fingerOffset);
    co_await WaitForClick(button);
    // Removes the handler without calling `Clear`, which would also take down the overlay and the
    // finger.
    if (button) button->onClick.Remove(this, &ForceClaimChapterReward::Complete);
    _stepView = nullptr;
}

void ForceClaimChapterReward::Clear() {
    if (_stepView) {
        if (const Ref<Button> button = _stepView->Button())
            button->onClick.Remove(this, &ForceClaimChapterReward::Complete);
    }
    TakeDown();
}

void ScrollTo::Describe(Fields& f) {
    f("scrollRect", _scrollRect);
    f("object", _object);
    f("time", _time);
}

Routine ScrollTo::Launch() {
    ScrollView& scroll = *_scrollRect;
    SceneObject& content = scroll.Content();
    // A list still coasting would move on after the target has been worked out.
    scroll.StopMovement();
    const Vec2 target = ScrollHelper::GetContentPositionToShowVertical(scroll, *_object);
    if (_time > 0) {
        // A tween already moving the content would compete with the new one for its position.
        Tweens::Kill(content);
        const Tween move = Tweens::MoveAnchored(content, target, _time).SetEase(Ease::Linear);
        while (move.IsActive()) co_await NextFrame();
    }
    // The list may have been destroyed during the tween, and `content` is a plain reference into
    // it.
    if (!_scrollRect) co_return;
    // Lands exactly on the target after the tween, and is the whole move when `_time` is zero or
    // less.
    content.SetAnchoredPosition(target);
    scroll.StopMovement();
}

void SetPosition::Describe(Fields& f) { f("transform", _transform); }

Routine SetPosition::Launch() {
    _transform->SetLocalPosition({0, 0});
    // The step lasts one more frame, so the next one starts after the move.
    co_await NextFrame();
}

}  // namespace Korvane::Tutorials
