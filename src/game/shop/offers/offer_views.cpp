/*
 * Presents an offer as a card, and as a popup built around such a card. A successful purchase is
 * handled by the card, which claims the offer and its reward, while the popup only closes itself.
 */
#include "game/shop/offers/offer_views.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/iap_button.h"
#include "game/shop/offers/reward_cards.h"
#include "game/shop/shop_reward.h"

namespace Korvane {

void OfferView::Describe(Fields& f) {
    f("name", _name);
    f("Button", Button);
    f("Reward", Reward);
    f("Tap", Tap, Optional);
    f("rewardView", _rewardView, Template);
    f("rewardContainer", _rewardContainer);
}

void OfferView::Initialize(Ref<Offer> offer) {
    _offer = offer;
    OnLocalizationChanged();
    Reward->SetSubplacement(offer->Name());
    Button->Initialize(offer->Settings);
    InitializeRewards(*offer);
}

void OfferView::InitializeRewards(const Offer& offer) {
    ShowRewards(offer.Settings->Rewards, _rewardView, *_rewardContainer, _rewardViews);
    // Reward receives the same _rewardViews that ShowRewards has just worked on, so this call
    // comes second.
    Reward->Initialize(offer.Settings->Rewards, _rewardViews);
}

void OfferView::AddTapListener(std::function<void(Ref<Offer>)> listener) {
    // The listener gets the offer that the card holds at the time of the tap. A card without a Tap
    // button drops the listener.
    if (Tap) Tap->onClick.Add(this, [this, listener = std::move(listener)] { listener(_offer); });
}

void OfferView::OnWake() {
    Button->onPurchaseUpdate.Add(this, &OfferView::OnPurchase);
    PerGame<Localization>().onLanguageChanged.Add(this, &OfferView::OnLocalizationChanged);
}

void OfferView::OnPurchase(bool succeed) {
    if (!succeed) return;
    // The purchase is counted and saved before the reward is claimed. A failed one leaves the
    // offer on sale.
    _offer->SetStatus(Offer::Status_e::Claimed);
    Reward->Claim();
}

void OfferView::OnLocalizationChanged() {
    // The language may change before Initialize has set an offer.
    if (_offer) _name->SetText(_offer->FormatedName());
}

void OfferPopup::Describe(Fields& f) {
    Popup::Describe(f);
    f("view", _view);
    f("viewPrefab", _viewPrefab, Template);
    f("rewards", _rewards);
}

void OfferPopup::OnStart() {
    Popup::OnStart();
    _view->Button->onPurchaseUpdate.Add(this, &OfferPopup::OnPurchase);
}

void OfferPopup::Initialize(const Ref<Offer>& offer) {
    _view->Initialize(offer);
    InitializeRewardViews(*offer);
}

// The popup lists the rewards in its own scroll view, apart from those that _view shows in its
// container.
void OfferPopup::InitializeRewardViews(const Offer& offer) {
    ShowRewards(offer.Settings->Rewards, _viewPrefab, _rewards->Content(), _rewardViews);
    _rewards->SetVerticalPosition(1);
}

void OfferPopup::OnPurchase(bool succeed) {
    // Closing also lets the family catch up on an expiry that it put off while its popup was open.
    if (succeed) Close();
}

}  // namespace Korvane
