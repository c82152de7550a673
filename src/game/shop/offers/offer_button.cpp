/*
 * Shows the name of the advertised offer and the time left for it. The family's Initialize must
 * come first, because the offer's overload reads _familyOffer through ShowTimerIfRunning.
 */
#include "game/shop/offers/offer_button.h"

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/widgets/notif.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/family_offer.h"

namespace Korvane {

void OfferButton::Describe(Fields& f) {
    f("Filter", Filter, NotEmpty);
    f("Button", Button);
    f("name", _name);
    f("timer", _timer);
    f("notification", _notification);
}

void OfferButton::Initialize(FamilyOffer& family) {
    _familyOffer = &family;
    if (family.Cooldown) family.Cooldown->Timer->RegisterText(_timer);
    ShowTimerIfRunning();
}

void OfferButton::Initialize(Offer& offer) {
    _offer = &offer;
    OnLocalizationChanged();
    ShowTimerIfRunning();
}

void OfferButton::OnWake() { PerGame<Localization>().onLanguageChanged.Add(this, &OfferButton::OnLocalizationChanged); }

void OfferButton::OnEnable() { _notification->Notify(); }

void OfferButton::OnLocalizationChanged() {
    // The language may change before the button has been given an offer.
    if (_offer) _name->SetText(_offer->FormatedName());
}

void OfferButton::ShowTimerIfRunning() {
    // This is checked only when a family or an offer is set. A rotation restarts its cooldown
    // before the buttons are updated, so a new offer finds it running.
    _timer->Owner().SetActive(_familyOffer->Cooldown && !_familyOffer->Cooldown->IsComplete());
}

}  // namespace Korvane
