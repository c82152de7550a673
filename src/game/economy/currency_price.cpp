/*
 * Works out what a price costs at this moment and pays it from the currency's purse; a scaling
 * turns a level into such a price. The reduction is read at each call, so a price that is kept
 * follows later changes to it.
 */
#include "game/economy/currency_price.h"

#include "engine/data/fields.h"
#include "game/economy/currency_so.h"
#include "game/economy/price_level.h"

namespace Korvane {

void CurrencyPrice::Describe(Fields& f) {
    f("Currency", Currency);
    f("value", _value, NonNegative);
}

double CurrencyPrice::Price() const {
    // The multiplier is a float: unrounded, 100 at 0.8 would cost 80.000001 and be out of reach of exactly 80.
    constexpr int Decimals = 6;
    const float multiplier = Currency->PriceReductionMultiplier();
    // At a multiplier of 1 the value passes through unrounded.
    return multiplier == 1 ? _value : RoundTo(_value * RoundTo(multiplier, Decimals), Decimals);
}

bool CurrencyPrice::CanBuy() const { return Currency->Amount() >= Price(); }

bool CurrencyPrice::Consume() const { return Currency->Consume(Price()); }

void CurrencyPriceScaling::Describe(Fields& f) {
    f("currency", _currency);
    f("scaling", _scaling);
}

CurrencyPrice CurrencyPriceScaling::GetPrice(int level) const {
    Check(_scaling != nullptr, "the price has no curve");
    return {_currency, _scaling->Get(level)};
}

}  // namespace Korvane
