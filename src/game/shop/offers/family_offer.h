#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shop/offers/family_offer_handles.h"
#include "game/shop/offers/offer_cooldown.h"
#include "game/shop/views/menu_shop.h"

namespace Korvane {

class OfferButton;
class OfferPopup;
class OfferView;

/// Offers that share a handle and a cooldown. Each one on display has a card in the shop, and the newest also has the
/// family's home buttons and popup.
class FamilyOffer final : public Record {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(Ref<MenuShop> shop, Ref<SceneObject> popupRoot);

    const std::vector<Ref<Offer>>& OffersToDisplay() const { return _handle->OffersToDisplay; }
    bool HasPopup() const { return _popup != nullptr; }

    void OpenPopup();

    /// Opens a popup of the offer's own, which is destroyed when it closes.
    void OpenOfferPopup(Ref<Offer> offer);

    /// Its cooldown is saved under this name.
    std::string Name;
    MenuShop::Category ShopCategory = MenuShop::Category::SpecialOffer;
    std::vector<Ref<IAPSettings>> Offers;
    std::vector<Ref<OfferButton>> Buttons;
    /// May be null.
    std::unique_ptr<IOfferCooldown> Cooldown;

private:
    void OnClosePopup();
    void OnOfferExpire();
    void OnOfferStatusChanged(Offer& offer);
    void UpdateOfferPopup();
    void UpdateShopWithOffer();
    void ClearOldOffers();
    void SpawnNewOffers();
    Ref<OfferPopup> MakePopup(const Offer& offer) const;

    int _siblingIndex = 0;
    std::unique_ptr<IFamilyOfferHandle> _handle;

    Ref<SceneObject> _popupRoot;
    Ref<OfferPopup> _popup;
    bool _isPopupOpen = false;
    OrderedMap<Ref<Offer>, Ref<OfferView>> _views;
    Ref<Offer> _current;
    Ref<MenuShop> _shop;
};

}  // namespace Korvane
