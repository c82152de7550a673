#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/localization/localization.h"
#include "game/economy/reward.h"
#include "game/shop/offers/offer.h"
#include "services/store.h"

namespace Korvane {

class OfferPopup;
class OfferView;

/// A `Default` product is owned for good, and a restore grants it again: it should hold nothing that can be spent.
enum class IAPType { Default, Consumable };
ENUM_NAMES(IAPType, Default, Consumable);

/// Something that is sold for money. The store finds it only in data/products/.
class IAPSettings final : public Services::Product {
public:
    enum class Pricing {
        Price0_99,
        Price1_99,
        Price2_99,
        Price5_99,
        Price9_99,
        Price17_99,
        Price22_99,
        Price24_99,
        Price34_99,
        Price49_99,
        Price59_99,
        Price79_99,
        Price99_99,
        Price7_99,
        Price39_99,
        Price19_99,
        Price29_99,
        Price12_99,
    };

    void Describe(Fields& f) override;

    const std::string& Id() const override { return ProductId; }
    bool IsConsumable() const override { return Type == IAPType::Consumable; }
    /// The price of its tier, as in "$0.99", for as long as the store's own is not known.
    std::string GetPrice() const override;
    std::string Title() const override { return FormatedName(); }
    Sprite Picture() const override { return Rewards.front()->Icon(); }

    std::string FormatedName() const { return _formatedName->GetName(Name); }

    /// Brings `Offer` to life in its saved state, and sets `Handler` to watch it.
    void InitializeOffer();

    std::string ProductId;
    IAPType Type = IAPType::Default;
    /// How many times its price it is worth; above 1, its button says so.
    float Value = 0;
    RewardList Rewards;
    TextKey Name;

    // For the offers of a family only.

    int BuyLimit = 1;
    std::unique_ptr<IOfferHandle> Handler;
    std::unique_ptr<Korvane::Offer> Offer;
    Ref<OfferPopup> Popup;
    Ref<OfferView> View;

private:
    Pricing _pricing = Pricing::Price0_99;
    /// A note for designers.
    bool _isOffer = false;
    std::unique_ptr<OfferNameFormater> _formatedName = std::make_unique<OfferNameFormater>();
};
ENUM_NAMES(IAPSettings::Pricing, Price0_99, Price1_99, Price2_99, Price5_99, Price9_99, Price17_99, Price22_99,
           Price24_99, Price34_99, Price49_99, Price59_99, Price79_99, Price99_99, Price7_99, Price39_99, Price19_99,
           Price29_99, Price12_99);

}  // namespace Korvane
