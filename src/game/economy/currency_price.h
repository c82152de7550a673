#pragma once

#include <memory>

#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Engine {
class Fields;
}

namespace Korvane {

class CurrencySO;
class PriceLevel;

/// An amount of one currency to pay: `{Currency: currencies/gold, value: 20}`.
class CurrencyPrice {
public:
    CurrencyPrice() = default;
    CurrencyPrice(Ref<CurrencySO> currency, double value) : Currency(currency), _value(value) {}

    void Describe(Fields& f);

    /// What it costs right now, with the currency's price reduction.
    double Price() const;
    double BasePrice() const { return _value; }
    bool CanBuy() const;

    /// Pays it; false when there is not enough.
    bool Consume() const;

    Ref<CurrencySO> Currency;

private:
    double _value = 0;
};

/// A price for each level: `{currency: currencies/gold, scaling: {LinearPrice: {basePrice: 100, increasePrice: 25}}}`.
class CurrencyPriceScaling {
public:
    void Describe(Fields& f);

    Ref<CurrencySO> Currency() const { return _currency; }
    void SetScaler(std::shared_ptr<PriceLevel> scaling) { _scaling = std::move(scaling); }

    CurrencyPrice GetPrice(int level) const;

private:
    Ref<CurrencySO> _currency;
    std::shared_ptr<PriceLevel> _scaling;
};

}  // namespace Korvane
