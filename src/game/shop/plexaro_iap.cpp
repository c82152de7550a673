/*
 * Connects the purchase buttons with the store. Buttons subscribe under their product id and stay
 * hidden until the store reports that it is ready. The first final status then settles all of
 * them, and later results are looked up by product id. `_isInit` says that the store has answered,
 * `_initSucceeded` that it answered well.
 */
#include "game/shop/plexaro_iap.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/shop/iap_button.h"
#include "services/provider.h"

namespace Korvane {

namespace {

Services::Store& Store() { return Services::Sdk().Purchases(); }

}  // namespace

void PlexaroIAP::Describe(Fields& f) { f("blockRaycast", _blockRaycast); }

void PlexaroIAP::Subscribe(IAPButton& button) {
    if (button.ProductId().empty()) return;
    // A later button with the same product replaces the earlier one.
    _purchaseButtons[button.ProductId()] = &button;
    if (!_isInit) _waitingButtons.Add(&button);
    // Before the store has answered `_initSucceeded` is false, so the button is hidden and the
    // store isn't asked.
    button.SetActive(_initSucceeded && Store().arePurchasesEnabled);
    if (_isInit) button.OnInitializated(_initSucceeded);
}

void PlexaroIAP::Unsubscribe(const IAPButton& button) { _purchaseButtons.Remove(button.ProductId()); }

void PlexaroIAP::BlockRaycast() { Singleton::Get<PlexaroIAP>()->_blockRaycast->SetActive(true); }

void PlexaroIAP::RestorePurchase() {
    // The loop runs over a copy, so a button may subscribe or unsubscribe during its restore
    // without upsetting the iteration.
    for (const auto& [productId, button] : OrderedMap(_purchaseButtons)) {
        if (button && button->Type() != IAPType::Consumable && Store().Owns(productId)) button->RestorePurchase();
    }
}

void PlexaroIAP::SetIapButton(bool active) {
    // Buttons are gathered into a separate set, since switching them changes the subscriptions.
    // The set also keeps a button that is both waiting and subscribed from being told twice.
    OrderedSet<Ref<IAPButton>> buttons = std::exchange(_waitingButtons, {});
    for (const auto& [productId, button] : _purchaseButtons) buttons.Add(button);
    for (const Ref<IAPButton>& button : buttons) {
        if (!button) continue;
        button->SetActive(active);
        button->OnInitializated(active);
    }
}

void PlexaroIAP::OnStatusUpdate(const Services::StoreStatus& status) {
    using State = Services::StoreStatus::State;
    if (status.state == State::NotInitialized || status.state == State::Initializing) return;
    // Only the first final status counts, so the listener is removed before the buttons are told.
    Store().onStatus.Remove(this, &PlexaroIAP::OnStatusUpdate);
    _initSucceeded = !status.failureReason;
    _isInit = true;
    SetIapButton(_initSucceeded && Store().arePurchasesEnabled);
}

// False means that no button took the purchase, so it has not been granted.
bool PlexaroIAP::OnPurchaseComplete(const std::string& productId) {
    const Ref<IAPButton> button = TakeResult(productId);
    if (!button) return false;
    button->OnPurchaseCompleted();
    return true;
}

void PlexaroIAP::OnPurchaseFailure(Services::PurchaseFailure, const std::string& productId) {
    if (const Ref<IAPButton> button = TakeResult(productId)) button->OnPurchaseFailed();
}

void PlexaroIAP::OnWake() {
    // An instance that the singleton refuses must not take over the store's delegate.
    if (!Singleton::Set(this)) return;
    Store().delegate = this;
    Store().onStatus.Add(this, &PlexaroIAP::OnStatusUpdate);
}

Ref<IAPButton> PlexaroIAP::TakeResult(const std::string& productId) {
    // Touches are freed first, even if no button is found, or the screen would stay blocked. The
    // button keeps its subscription, so it can receive another result.
    _blockRaycast->SetActive(false);
    const Ref<IAPButton>* button = _purchaseButtons.Find(productId);
    // A button that has gone on to another product must not be paid for its old one.
    return button && *button && (*button)->ProductId() == productId ? *button : nullptr;
}

}  // namespace Korvane
