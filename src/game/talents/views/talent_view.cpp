/*
 * Shows one step of the track in one of four states and passes on a purchase that succeeded. The
 * list gives a row its buy action once, then calls `Initialize` and `SetState` each time the row
 * comes to show another step. The designed scale is kept from waking on, as the size to return to
 * after an animation.
 */
#include "game/talents/views/talent_view.h"

#include "engine/core/event.h"
#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/views/currency_button.h"
#include "game/talents/talent.h"

namespace Korvane {

namespace {

constexpr float PunchAmount = 0.1f;
constexpr float PunchSeconds = 0.5f;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void TalentView::Describe(Fields& f) {
    f("buy", _buy, Required);
    f("title", _title, Required);
    f("value", _value, Required);
    f("icon", _icon, Required);
    f("background", _background, Required);
    f("iconBackground", _iconBackground, Required);
    f("root", _root, Required);
    f("talentIconRoot", _talentIconRoot);
    f("talentInfoRoot", _talentInfoRoot);
    f("bought", _bought);
    f("lasBought", _lasBought);
    f("next", _next);
    f("onBought", onBought);
}

void TalentView::OnWake() {
    // Taken before a punch can change it, for `SetState` to put back.
    _restScale = _root->LocalScale();
    _buy->onBuy.Add(this, &TalentView::OnPurchase);
}

void TalentView::Initialize(const TalentSO& talent, const CurrencyPrice& price, const std::string& description) {
    _buy->Initialize({price});
    _icon->SetSprite(talent.Icon);
    _value->SetText(description);
    _title->SetText(Translate(talent.Name));
}

// `Locked` has no objects of its own: all three lists are hidden and only the backgrounds are set.
void TalentView::SetState(State_e state, Sprite background, Sprite iconBackground) {
    // Hiding comes first, so that one object can belong to two states.
    if (state != State_e::Unlocked) SetAllActive(_next, false);
    if (state != State_e::Bought) SetAllActive(_bought, false);
    if (state != State_e::LastBought) SetAllActive(_lasBought, false);
    if (state == State_e::Unlocked) SetAllActive(_next, true);
    if (state == State_e::Bought) SetAllActive(_bought, true);
    if (state == State_e::LastBought) SetAllActive(_lasBought, true);
    _background->SetSprite(background);
    _iconBackground->SetSprite(iconBackground);

    // A row is reused for other steps, so a punch under way must not leave it at another size.
    Tweens::Kill(*_root);
    _root->SetLocalScale(_restScale);
    // The punch plays whenever a row takes on this state, be it through a purchase or because the
    // list gives it the last bought step.
    if (state == State_e::LastBought) Tweens::PunchScale(*_root, PunchAmount, PunchSeconds);
}

Ref<Button> TalentView::Button() const { return _buy->Button; }

void TalentView::OnPurchase(PurchaseStatus status) {
    // With another status the step stays unbought, and neither the action nor the event follows.
    if (status != PurchaseStatus::Succeed) return;
    // The action comes first, so that listeners of `onBought` find the track already at its new
    // level.
    if (_onBuy) Call(_onBuy);
    onBought.Raise();
}

}  // namespace Korvane
