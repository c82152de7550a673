/*
 * Holds one purse's amount together with the amount last recorded. Add, Consume and Clear all go
 * through SetAmount, which marks the purse for saving, refreshes the counters and only then raises
 * the event, so listeners already find the new amount in place.
 */
#include "game/economy/currency.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/prefs/json_record.h"
#include "game/economy/currency_so.h"
#include "game/economy/currency_view.h"

namespace Korvane {

void CurrencySerializer::Members(JsonMembers& m) {
    m("Amount", Amount);
    m("RecordAmount", RecordAmount);
}

Currency::Currency(CurrencySO& settings, double amount, double recordAmount)
    : _settings(settings), _amount(amount), _recordAmount(recordAmount) {}

ItemSO& Currency::Settings() const { return _settings; }

std::string Currency::SerializeData() const { return JsonRecord::Write(CurrencySerializer{_amount, _recordAmount}); }

void Currency::SetAmount(double amount) {
    if (amount == _amount) return;
    // It could not be saved, and the whole purse would be lost at the next start.
    if (!std::isfinite(amount)) {
        Log::Warning("{} cannot amount to {}", _settings.Id, amount);
        return;
    }
    _amount = amount;
    _hasChanged = true;
    UpdateView(amount);
    onAmountChanged.Raise(_amount);
}

bool Currency::Consume(double amount) {
    // Spending exactly what is there is allowed: 80 out of 80 leaves 0.
    const bool isEnough = amount <= _amount;
    if (isEnough) SetAmount(_amount - amount);
    return isEnough;
}

void Currency::Clear(double baseAmount) {
    Multiplier = _priceReductionMultiplier = 1;
    SetAmount(baseAmount);
}

// The exchange returns the previous record, so the purse is marked for saving only if the record
// moves: 50 to 80 marks it, 80 to 80 does not, and an earlier mark is kept.
void Currency::Record() { _hasChanged |= std::exchange(_recordAmount, _amount) != _amount; }

void Currency::SetReduction(float reduction) {
    // A reduction of 0.25 gives 0.75; one above 1 stops at 0, so that no price turns negative.
    _priceReductionMultiplier = std::max(1 - reduction, 0.0f);
    onAmountChanged.Raise(_amount);
}

void Currency::UpdateView(double amount) const {
    // Walks a copy, so that a change to Views during an update cannot invalidate the loop.
    for (const Ref<CurrencyView>& view : std::vector(Views.Values())) {
        if (view) view->UpdateView(amount);
    }
}

}  // namespace Korvane
