/*
 * Shows one product's price and value, and starts its purchase. `Initialize` has to come first,
 * because the product id and both labels depend on the settings it stores. The store's answers
 * come back through the subscription and leave as `onPurchaseUpdate`.
 */
#include "game/shop/iap_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/shop/plexaro_iap.h"
#include "services/provider.h"

namespace Korvane {

void IAPButton::Describe(Fields& f) {
    f("Button", Button, Optional);
    f("price", _price, Optional);
    f("value", _value, Optional);
    f("valueRoot", _valueRoot, Optional);
    f("onPurchaseUpdate", onPurchaseUpdate);
}

void IAPButton::Initialize(Ref<IAPSettings> settings) {
    _settings = settings;
    _productId = settings->ProductId;
    _type = settings->Type;
    ShowPrice();
    ShowValue();
    // On an object that is already active, `OnEnable` may have run before there were settings and
    // returned early, so the subscription is made here.
    if (Owner().IsActive()) Subscribe();
}

void IAPButton::Purchase() {
    // Another button may have taken the product, or freed it, since this one was shown.
    Subscribe();
    PlexaroIAP::BlockRaycast();
    Services::Sdk().Purchases().Purchase(_productId);
}

void IAPButton::OnInitializated(bool succeed) {
    _iapInitSucced = succeed;
    if (succeed) ShowPrice();
}

void IAPButton::OnWake() {
    if (Button) Button->onClick.Add(this, &IAPButton::Purchase);
}

void IAPButton::OnEnable() {
    if (!_settings) return;
    ShowValue();
    Subscribe();
}

void IAPButton::OnDisable() {
    const Ref<PlexaroIAP> iap = Singleton::Get<PlexaroIAP>();
    if (iap && _settings) iap->Unsubscribe(*this);
}

void IAPButton::Subscribe() { Singleton::Get<PlexaroIAP>()->Subscribe(*this); }

void IAPButton::ShowPrice() {
    if (!_price) return;
    const std::string local = _iapInitSucced ? Services::Sdk().Purchases().LocalizedPrice(_productId) : "";
    // The price from the settings is shown until the store has initialised, and also when the
    // store returns an empty one.
    _price->SetText(local.empty() ? _settings->GetPrice() : local);
}

void IAPButton::ShowValue() {
    if (_valueRoot) _valueRoot->SetActive(_settings->Value > 1);
    if (_value) _value->SetText(FillIn("{0}x\n<uppercase>{1}</uppercase>", _settings->Value, Translate("iap_value")));
}

}  // namespace Korvane
