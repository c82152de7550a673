/*
 * Keeps the state of one chapter's offer and passes a successful purchase from its card or popup
 * on to the manager.
 */
#include "game/shop/offers/special_offer.h"

#include "engine/core/collections.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/special_offer_manager.h"
#include "game/shop/offers/special_offer_views.h"

namespace Korvane {

// `index` counts from 0 and `Chapter` from 1, so index 2 becomes chapter 3.
SpecialOffer::SpecialOffer(Ref<SpecialOfferManager> manager, Ref<IAPSettings> settings, TextKey localization, int index,
                           int unlockLevel, bool bought)
    : Settings(settings),
      UnlockLevel(unlockLevel),
      Chapter(index + 1),
      Localization(std::move(localization)),
      Bought(bought),
      _manager(manager) {}

int SpecialOffer::RewardAmount() const { return Count(Settings->Rewards); }

void SpecialOffer::SetView(Ref<SpecialOfferView> view) {
    View = view;
    View->Initialize(*this);
}

// `Bought` must be set before the manager is told, because the manager saves that flag and picks
// the next offer by it.
void SpecialOffer::OnPurchase(bool succeed) {
    if (!succeed) return;
    Bought = true;
    // This hides the carousel card only; the popup closes itself.
    if (View) View->Owner().SetActive(false);
    _manager->OnPurchase(*this);
}

}  // namespace Korvane
