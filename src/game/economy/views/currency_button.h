#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/analytics/placement_type.h"
#include "game/economy/currency_price.h"
#include "game/economy/purchase_status.h"

namespace Engine {
class Button;
}

namespace Korvane {

class CurrencyPriceView;

/// The button through which everything is bought with currency. It shows its prices, follows the balance, and pays
/// all of them or none.
///
/// Paying can re-initialise or hide it, so a listener notes what is bought on `Processing` and acts on `Succeed`.
class CurrencyButton : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(std::vector<CurrencyPrice> prices);
    /// Makes it a free button.
    void Initialize();
    /// Takes the price views away.
    void Clear();

    /// Prices in the same currency count together.
    bool CanBuy() const;
    virtual void UpdateBuyState();
    void Buy();

    /// Where analytics say that its purchases were made.
    PlacementType Placement() const { return _placement; }
    const std::string& SubPlacement() const { return _subPlacement; }

    Ref<Engine::Button> Button;
    Event<PurchaseStatus> onBuy;
    std::vector<CurrencyPrice> Prices;

protected:
    void OnWake() override;

private:
    void ShowPrices(std::vector<CurrencyPrice> prices, bool isFree);

    PlacementType _placement = PlacementType::MenuHome;
    std::string _subPlacement;
    Ref<CurrencyPriceView> _priceViewPrefab;
    Ref<SceneObject> _priceContainer;
    Ref<SceneObject> _free;
    bool _updateButtonSprite = false;
    Sprite _canBuyButton;
    Sprite _cantBuyButton;
    std::vector<Ref<CurrencyPriceView>> _views;
};

}  // namespace Korvane
