/*
 * Changes a currency on behalf of perks, either by a payment when a room ends or by a multiplier
 * that Apply sets and Clear puts back to 1.
 */
#include "game/perks/behaviours/currency_perks.h"

#include "engine/data/fields.h"
#include "game/economy/currency_so.h"

namespace Korvane {

void AddGoldOnRoomEnd::Describe(Fields& f) {
    f("currency", _currency);
    f("percentAmount", _percentAmount, Positive);
}

// With 200 owned and a fraction of 0.1, 20 is added.
void AddGoldOnRoomEnd::OnRoomEnded() { _currency->Add(_currency->Amount() * _percentAmount); }

void IncreaseCurrencyGainPerk::Describe(Fields& f) {
    f("currency", _currency);
    f("percent", _percent, Positive);
}

void IncreaseCurrencyGainPerk::Apply(PerkData&) { _currency->SetMultiplier(1 + _percent); }

void IncreaseCurrencyGainPerk::Clear(PerkData&) { _currency->SetMultiplier(1); }

void PriceReductionPerk::Describe(Fields& f) {
    f("currency", _currency);
    f("reduction", _reduction, Between(0, 1));
}

// A reduction of 0.25 sets the multiplier to 0.75.
void PriceReductionPerk::Apply(PerkData&) { _currency->SetPriceReductionMultiplier(1 - _reduction); }

void PriceReductionPerk::Clear(PerkData&) { _currency->SetPriceReductionMultiplier(1); }

}  // namespace Korvane
