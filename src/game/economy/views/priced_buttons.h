#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "game/economy/currency_price.h"
#include "game/economy/price_level.h"
#include "game/economy/purchase_status.h"

namespace Korvane {

class CurrencyButton;

/// Gives a buy button one fixed price.
class FlatCB final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    CurrencyPrice _price;
    Ref<CurrencyButton> _currencyButton;
};

/// Shows the first of several buy buttons that the player can afford, or else the last: list the dearest first.
class FallbackCurrencyButton final : public Component {
public:
    /// One way to buy: `Amount` things for `Price`.
    struct Fallback {
        void Describe(Fields& f);
        Ref<CurrencySO> Currency() const { return Price.Currency; }

        CurrencyPrice Price;
        Ref<CurrencyButton> Button;
        int Amount = 1;
    };

    void Describe(Fields& f) override;

    /// Carries how many were bought.
    Event<int> onBuy;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Choose();
    void OnPurchaseUpdate(PurchaseStatus status);

    std::vector<Fallback> _fallback;
    int _currentFallback = -1;
    OrderedSet<Ref<CurrencySO>> _currencies;
    int _amount = 0;
};

/// Raises a buy button's price with each use, and saves the number of uses under its `id`.
class Refresh final : public Component {
public:
    void Describe(Fields& f) override;

    /// The price starts over the next time that it is enabled.
    void Reset();

    Event<> onRefresh;

private:
    void OnWake() override;
    void OnEnable() override { ShowPrice(); }

    int Uses() const;
    void ShowPrice();
    void OnPurchaseUpdate(PurchaseStatus status);

    std::string _id;
    Ref<CurrencySO> _currency;
    bool _firstIsFree = false;
    std::unique_ptr<PriceLevel> _priceLevel;
    Ref<CurrencyButton> _button;
};

}  // namespace Korvane
