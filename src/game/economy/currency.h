#pragma once

#include <utility>

#include "engine/core/collections.h"
#include "engine/core/event.h"
#include "game/economy/item.h"

namespace Korvane {

class CurrencySO;
class CurrencyView;

/// What is saved of a currency.
struct CurrencySerializer {
    void Members(JsonMembers& m);

    double Amount = 0;
    double RecordAmount = 0;
};

/// The player's purse of one currency. The `CurrencyManager` owns it; the game reaches it through its `CurrencySO`.
class Currency final : public Item {
public:
    Currency(CurrencySO& settings, double amount, double recordAmount);

    CurrencySO& CurrencySettings() const { return _settings; }
    ItemSO& Settings() const override;
    std::string SerializeData() const override;

    double Amount() const { return _amount; }
    /// Does nothing at all when the amount stays the same. One that is not finite is logged and refused.
    void SetAmount(double amount);

    /// Adds `amount` times the gain multiplier.
    void Add(double amount) { SetAmount(_amount + Multiplier * amount); }
    /// False, and nothing changes, when there is not enough.
    bool Consume(double amount);

    /// Sets the amount, and both multipliers back to 1.
    void Clear(double baseAmount);

    /// The amount as it was at the last `Record`.
    double RecordAmount() const { return _recordAmount; }
    void Record();

    float PriceReductionMultiplier() const { return _priceReductionMultiplier; }
    /// Lowers prices by that fraction, and raises `onAmountChanged` so that whatever shows a price looks again.
    void SetReduction(float reduction);

    /// Shows `amount` on the counters, whatever the true amount is.
    void UpdateView(double amount) const;

    /// Whether anything that is saved has changed since the last call.
    bool TakeChanged() { return std::exchange(_hasChanged, false); }

    /// Scales every gain. Like the price multiplier it is not saved.
    float Multiplier = 1;
    OrderedSet<Ref<CurrencyView>> Views;
    Event<double> onAmountChanged;

private:
    CurrencySO& _settings;
    double _amount;
    double _recordAmount;
    float _priceReductionMultiplier = 1;
    bool _hasChanged = false;
};

}  // namespace Korvane
