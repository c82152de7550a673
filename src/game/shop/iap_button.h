#pragma once

#include <string>

#include "framework/views/view.h"
#include "game/shop/iap_settings.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

/// Sells one product for money. It hears the store only while it is shown, and hides its object while there is none.
///
/// Its widgets are optional: with none, it just receives a restored product.
class IAPButton final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(Ref<IAPSettings> settings);

    const std::string& ProductId() const { return _productId; }
    IAPType Type() const { return _type; }

    void Purchase();

    // Called by `PlexaroIAP`.

    void OnInitializated(bool succeed);
    void RestorePurchase() { OnPurchaseCompleted(); }
    void OnPurchaseCompleted() { onPurchaseUpdate.Raise(true); }
    void OnPurchaseFailed() { onPurchaseUpdate.Raise(false); }

    Ref<Engine::Button> Button;

    /// True when the product was bought or restored.
    Event<bool> onPurchaseUpdate;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Subscribe();
    void ShowPrice();
    void ShowValue();

    std::string _productId;
    IAPType _type = IAPType::Default;
    Ref<Label> _price;
    Ref<Label> _value;
    Ref<SceneObject> _valueRoot;
    Ref<IAPSettings> _settings;
    bool _iapInitSucced = false;
};

}  // namespace Korvane
