/*
 * Loads a product's definition, turns its price tier into text and creates its offer on request.
 */
#include "game/shop/iap_settings.h"

#include "engine/data/fields.h"
#include "game/shop/offers/offer_views.h"

namespace Korvane {

void IAPSettings::Describe(Fields& f) {
    f("ProductId", ProductId, NotEmpty);
    f("Type", Type);
    f("Value", Value, NonNegative);
    f("pricing", _pricing, Required);
    f("Rewards", Rewards, NotEmpty);
    f("isOffer", _isOffer);
    f("BuyLimit", BuyLimit, Positive);
    f("Name", Name, NotEmpty);
    // Without this key, the formatter created along with the object stays in place.
    if (f.Has("formatedName")) f("formatedName", _formatedName);
    f("Handler", Handler, Optional);
    f("Popup", Popup, Optional, Template);
    f("View", View, Optional, Template);
}

std::string IAPSettings::GetPrice() const {
    // `Price17_99` loses its first five letters, leaving "17_99", and the underscore then becomes
    // a point: "$17.99".
    std::string price(NameOf(_pricing).substr(std::string_view("Price").size()));
    std::replace(price.begin(), price.end(), '_', '.');
    return "$" + price;
}

void IAPSettings::InitializeOffer() { Offer = std::make_unique<Korvane::Offer>(this); }

}  // namespace Korvane
