/*
 * Shows a chapter offer, either as a carousel card or as a track's popup. `Initialize` hands the
 * product to the button and its rewards to the cards and the reward. The button's result then goes
 * through `OnPurchase` to the offer, which tells the manager. The popup shares this path and adds
 * larger cards and its own closing.
 */
#include "game/shop/offers/special_offer_views.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/iap_button.h"
#include "game/shop/offers/reward_cards.h"
#include "game/shop/offers/special_offer.h"
#include "game/shop/shop_reward.h"

namespace Korvane {

void SpecialOfferView::Describe(Fields& f) {
    f("name", _name);
    f("iapButton", _iapButton);
    f("iapReward", _iapReward);
    f("rewardViewPrefab", _rewardViewPrefab, Template);
    f("viewContainer", _viewContainer);
}

void SpecialOfferView::Initialize(SpecialOffer& offer) {
    // A popup is initialized again for each new offer. `_offer` is null only the first time, which
    // keeps the language listener from being added twice.
    if (!_offer) PerGame<Localization>().onLanguageChanged.Add(this, &SpecialOfferView::ShowName);
    _offer = &offer;
    ShowName();
    _iapButton->Initialize(offer.Settings);
    // The cards come first, because the reward is given the list of views that this call fills.
    ShowRewards(offer.Settings->Rewards, _rewardViewPrefab, *_viewContainer, _views);
    _iapReward->Initialize(offer.Settings->Rewards, _views);
}

void SpecialOfferView::OnWake() { _iapButton->onPurchaseUpdate.Add(this, &SpecialOfferView::OnPurchase); }

void SpecialOfferView::OnPurchase(bool succeed) { _offer->OnPurchase(succeed); }

void SpecialOfferView::ShowName() { _name->SetText(Translate(_offer->Localization, _offer->Chapter)); }

void SpecialOfferPopup::Describe(Fields& f) {
    SpecialOfferView::Describe(f);
    f("close", _close);
    f("bigrewardViewPrefab", _bigrewardViewPrefab, Template);
    f("bigviewContainer", _bigviewContainer);
}

void SpecialOfferPopup::Initialize(SpecialOffer& offer) {
    SpecialOfferView::Initialize(offer);
    ShowRewards(offer.Settings->Rewards, _bigrewardViewPrefab, *_bigviewContainer, _bigViews);
}

// Serves both the close button and a purchase. The popup is already inactive when listeners hear
// of it.
void SpecialOfferPopup::Close() {
    Owner().SetActive(false);
    onClose.Raise();
}

void SpecialOfferPopup::OnWake() {
    // The base class adds the listener that reports the purchase to the offer; without this call
    // the popup would close but the offer would stay unbought.
    SpecialOfferView::OnWake();
    _close->onClick.Add(this, &SpecialOfferPopup::Close);
    _iapButton->onPurchaseUpdate.Add(this, &SpecialOfferPopup::OnPurchaseUpdate);
}

void SpecialOfferPopup::OnPurchaseUpdate(bool succeed) {
    if (succeed) Close();
}

}  // namespace Korvane
