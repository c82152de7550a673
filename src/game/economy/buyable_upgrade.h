#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/economy/currency_price.h"
#include "game/economy/price_level.h"
#include "game/economy/purchase_status.h"

namespace Korvane {

class Upgrader;

/// Puts a price on the next level of an `Upgrader`, by default the one on its own object.
class BuyableUpgrade final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    CurrencyPrice Price() const;
    CurrencyPrice GetPrice(int level) const { return {_currency, _price->Get(level)}; }
    bool CanBuy() const { return Price().CanBuy(); }
    void SetPriceLevel(std::shared_ptr<PriceLevel> price) { _price = std::move(price); }

    /// For the `onBuy` of a buy button, which does the paying.
    void Buy(PurchaseStatus status);

    Ref<Upgrader> Upgrade;

private:
    Ref<CurrencySO> _currency;
    std::shared_ptr<PriceLevel> _price;
};

}  // namespace Korvane
