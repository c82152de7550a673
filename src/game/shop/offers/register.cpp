/*
 * Adds the types of the family offers and the chapter offers to the given `Types`. `SpecialOffer`
 * is left out: `SpecialOfferManager` builds those objects in code while it loads its tracks.
 */
#include "engine/data/types.h"
#include "game/shop/offers/moxaland_offers.h"
#include "game/shop/offers/offer.h"
#include "game/shop/offers/offer_button.h"
#include "game/shop/offers/offer_views.h"
#include "game/shop/offers/special_offer_manager.h"
#include "game/shop/offers/special_offer_views.h"

namespace Korvane {

void RegisterOffers(Types& types) {
    types.Add<LevelUnlock>();
    types.Add<OfferNameFormater>();
    types.Add<LevelNameFormat>();

    types.Add<MoxalandOffers>();
    types.Add<FamilyOffer>();
    types.Add<BasicOfferCooldown>();
    types.Add<FamilyLevelOfferHandle>();
    types.Add<AlternativeFamilyOfferHandle>();
    types.Add<HeroFamilyOffer>();
    types.Add<OfferButton>();
    types.Add<OfferView>();
    types.Add<OfferPopup>();

    // A track has no entry of its own, as the manager describes both of them as fields.
    types.Add<SpecialOfferManager>();
    types.Add<SpecialOfferView>();
    types.Add<SpecialOfferPopup>();
}

}  // namespace Korvane
