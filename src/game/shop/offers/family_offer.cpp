/*
 * Keeps a family's home buttons, popup and shop cards in step with the offers that its handle puts
 * on display. A finished timer or a changed status goes first to the handle, which edits its list,
 * and then to UpdateOfferPopup and UpdateShopWithOffer, which bring the screen in line with it.
 * The last offer in the list drives the buttons and the popup, while each listed offer gets a
 * card. An expiry that comes while the popup is open waits until it closes.
 */
#include "game/shop/offers/family_offer.h"

#include <fmt/core.h>

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "game/shop/iap_settings.h"
#include "game/shop/offers/offer_button.h"
#include "game/shop/offers/offer_views.h"

namespace Korvane {

namespace {

constexpr float ShopUpdateDelay = 0.1f;

/// Hidden at once, so that its purchase button frees the product before a new button takes it.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void FamilyOffer::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    f("ShopCategory", ShopCategory);
    f("siblingIndex", _siblingIndex, NonNegative);
    f("Offers", Offers);
    f("Buttons", Buttons);
    f("handle", _handle);
    f("Cooldown", Cooldown, Optional);
}

void FamilyOffer::OnLoaded(Fields& f) {
    if (_handle) _handle->Check(*this, f);
    for (const Ref<IAPSettings>& product : Offers) {
        // MakePopup instantiates the Popup and SpawnNewOffers the View, so an offer on display
        // needs both.
        if (product && !(product->Popup && product->View))
            f.Error("Offers", fmt::format("{} needs both a Popup and a View", product->AssetName()));
    }
}

// The order matters: the cooldown makes the timer that the buttons read, and InitializeOffer must
// come before the handle looks at a product's Offer. An offer can unlock in its own constructor,
// before the family listens, so the handle starts from the statuses it finds.
void FamilyOffer::Initialize(Ref<MenuShop> shop, Ref<SceneObject> popupRoot) {
    _shop = shop;
    _popupRoot = popupRoot;
    if (Cooldown) {
        Cooldown->Initialize(*this);
        Cooldown->Timer->onComplete.Add(this, &FamilyOffer::OnOfferExpire);
    }
    for (const Ref<OfferButton>& button : Buttons) {
        button->Button->onClick.Add(this, &FamilyOffer::OpenPopup);
        button->Initialize(*this);
    }
    for (const Ref<IAPSettings>& product : Offers) {
        product->InitializeOffer();
        product->Offer->onOfferStatusChanged.Add(this, &FamilyOffer::OnOfferStatusChanged);
    }
    _handle->Initialize(*this);
    UpdateOfferPopup();
    UpdateShopWithOffer();
}

void FamilyOffer::OpenPopup() {
    if (!_popup) return;
    _isPopupOpen = true;
    _popup->Open(_current, [this] { OnClosePopup(); });
}

void FamilyOffer::OpenOfferPopup(Ref<Offer> offer) {
    const Ref<OfferPopup> popup = MakePopup(*offer);
    // This popup leaves _isPopupOpen alone, so it does not hold back the family's expiry.
    popup->Open(offer, [popup] { popup->Owner().Destroy(); });
}

void FamilyOffer::OnClosePopup() {
    _isPopupOpen = false;
    if (Cooldown && Cooldown->IsComplete()) OnOfferExpire();
}

void FamilyOffer::OnOfferExpire() {
    // The offer is not swapped while its popup is open. OnClosePopup finds the cooldown complete
    // and calls this again.
    if (_isPopupOpen) return;
    _handle->OnOfferExpire(*this);
    UpdateOfferPopup();
    UpdateShopWithOffer();
}

void FamilyOffer::OnOfferStatusChanged(Offer& offer) {
    _handle->OnOfferStatusChanged(*this, offer);
    UpdateOfferPopup();
    UpdateShopWithOffer();
}

void FamilyOffer::UpdateOfferPopup() {
    const Ref<Offer> newest = OffersToDisplay().empty() ? Ref<Offer>() : OffersToDisplay().back();
    // An unchanged newest offer keeps its popup, even an open one. With no offer at all the code
    // goes on, to hide the buttons and drop the old popup.
    if (newest && newest == _current) return;
    _current = newest;

    for (const Ref<OfferButton>& button : Buttons) {
        button->Owner().SetActive(false);
        if (!_current || !Contains(button->Filter, _current->Settings)) continue;
        button->Initialize(*_current);
        button->Owner().SetActive(true);
    }
    if (_popup) Discard(_popup->Owner());
    _isPopupOpen = false;
    _popup = _current ? MakePopup(*_current) : nullptr;
}

void FamilyOffer::UpdateShopWithOffer() {
    if (ShopCategory == MenuShop::Category::None) return;
    ClearOldOffers();
    SpawnNewOffers();
    // The callback captures the shop and category by value, so it needs nothing from this family
    // when it runs.
    Tweens::Delay(&*_shop, ShopUpdateDelay, [shop = _shop, category = ShopCategory] {
        shop->UpdateCategory(category);
    }).OnRealTime();
}

void FamilyOffer::ClearOldOffers() {
    // Walks a copy, because Remove changes _views during the loop.
    for (const auto& [offer, view] : OrderedMap(_views)) {
        if (Contains(OffersToDisplay(), offer)) continue;
        Discard(view->Owner());
        _views.Remove(offer);
    }
}

void FamilyOffer::SpawnNewOffers() {
    SceneObject& container = *_shop->GetSettings(ShopCategory).Container;
    for (const Ref<Offer>& offer : OffersToDisplay()) {
        // An offer that already has a card keeps it, so repeated updates add no duplicates.
        if (_views.Contains(offer)) continue;
        const Ref<OfferView> view = Instantiate(offer->Settings->View, &container);
        view->Owner().SetSiblingIndex(_siblingIndex);
        view->Initialize(offer);
        view->AddTapListener([this](Ref<Offer> tapped) { OpenOfferPopup(tapped); });
        _views[offer] = view;
    }
}

Ref<OfferPopup> FamilyOffer::MakePopup(const Offer& offer) const {
    const Ref<OfferPopup> popup = Instantiate(offer.Settings->Popup, &*_popupRoot);
    popup->SetActive(false);
    return popup;
}

}  // namespace Korvane
