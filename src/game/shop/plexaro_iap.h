#pragma once

#include <string>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "services/store.h"

namespace Korvane {

class IAPButton;

/// Routes the store's results to the button of their product, and hides the buttons while there is no store.
///
/// A product has one button at a time, the last to subscribe. A purchase that finds none waits in the store.
class PlexaroIAP final : public Component, public Services::PurchaseDelegate {
public:
    void Describe(Fields& f) override;

    void Subscribe(IAPButton& button);
    /// Frees the button's product, whichever button has it.
    void Unsubscribe(const IAPButton& button);

    /// Swallows every touch until the store answers.
    static void BlockRaycast();

    /// Grants again what the player owns for good, through the buttons that are subscribed.
    void RestorePurchase();

    void SetIapButton(bool active);
    void OnStatusUpdate(const Services::StoreStatus& status);

    void OnInitializeSuccess() override {}
    void OnInitializeFailure(const std::string&) override {}
    bool OnPurchaseComplete(const std::string& productId) override;
    void OnPurchaseFailure(Services::PurchaseFailure reason, const std::string& productId) override;

private:
    void OnWake() override;

    Ref<IAPButton> TakeResult(const std::string& productId);

    Ref<SceneObject> _blockRaycast;
    OrderedMap<std::string, Ref<IAPButton>> _purchaseButtons;
    /// Hiding a button unsubscribes it, so those that wait for the store are kept here.
    OrderedSet<Ref<IAPButton>> _waitingButtons;
    bool _initSucceeded = false;
    bool _isInit = false;
};

}  // namespace Korvane
