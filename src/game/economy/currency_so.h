#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/economy/item_so.h"

namespace Korvane {

class Currency;

/// The definition of a currency, and the way in to the player's purse of it. Needs the `CurrencyManager`.
class CurrencySO final : public ItemSO {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Item> Create() override;
    std::shared_ptr<Item> Deserialize(const Serializer& record) override;

    double Amount() const;
    /// The amount as the player reads it.
    std::string ToString() const;
    Event<double>& onAmountChanged();

    /// Adds `amount` times the gain multiplier.
    void Add(double amount);
    /// The same, with particles that fly from `screenPosition`, in canvas pixels, to the counter.
    void Add(double amount, Vec2 screenPosition, int nbParticles, float spawnDelay);
    /// Only the particles and the count up from `prevAmount`, for a gain that has been added already.
    void AddAnim(double prevAmount, Vec2 screenPosition, int nbParticles, float spawnDelay);

    /// False, and nothing changes, when there is not enough.
    bool Consume(double amount);

    /// Back to what a new player has.
    void Clear();

    void Record();
    /// What was gained since the last `Record`; negative after spending.
    double RecordAmount() const;

    float Multiplier() const;
    void SetMultiplier(float multiplier);

    /// What every price in this currency is multiplied by; never below 0.
    float PriceReductionMultiplier() const;
    void SetPriceReductionMultiplier(float multiplier);

private:
    Currency& Live() const;

    double _baseAmount = 0;
};

}  // namespace Korvane
