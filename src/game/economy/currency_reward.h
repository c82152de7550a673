#pragma once

#include "game/economy/reward.h"

namespace Korvane {

class CurrencySO;

/// An amount of a currency: `CurrencyReward: {Currency: currencies/gold, Value: 100}`. The gain multiplier applies.
class CurrencyReward final : public Reward {
public:
    CurrencyReward() = default;
    CurrencyReward(Ref<CurrencySO> currency, double amount, Sprite iconOverride = {})
        : Reward(iconOverride), Currency(currency), Value(amount) {}

    void Describe(Fields& f) override;

    Ref<ItemSO> Item() const override;
    double Amount() const override { return Value; }
    void SetAmount(double amount) override { Value = amount; }
    Ref<RaritySO> Rarity() const override;
    void Anim(SceneObject* parent) override;
    void Claim() override;
    std::shared_ptr<Reward> Clone() const override;

    Ref<CurrencySO> Currency;
    double Value = 0;

private:
    double _prevAmount = 0;
};

/// Splits `amount` over `currencies`, each share within a fifth of an even one as long as enough is left, and leaves
/// out the empty shares. Together they are exactly `amount`, as far as a double tells.
RewardList DistributeAmount(double amount, const std::vector<Ref<CurrencySO>>& currencies);

}  // namespace Korvane
