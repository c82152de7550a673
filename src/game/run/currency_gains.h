#pragma once

#include <memory>
#include <vector>

#include "game/economy/price_level.h"

namespace Korvane {

class CurrencySO;
class LevelData;

/// One payment at the end of a level.
class CurrencyGain : public Record {
public:
    void Describe(Fields& f) override;

    /// `multiplier` is the share that has been earned, from 0 to 1.
    virtual void Claim(const LevelData& levelData, int level, int waves, float multiplier) = 0;

    int MinimumLevel = 0;
};

/// Pays one `currency` along the curve `priceLevel`, which levels 0 and 1 both read at its start.
class SimpleGain final : public CurrencyGain {
public:
    void Describe(Fields& f) override;
    void Claim(const LevelData& levelData, int level, int waves, float multiplier) override;

private:
    Ref<CurrencySO> _currency;
    std::unique_ptr<PriceLevel> _priceLevel;
};

/// Splits such a payment at random among `currencies`. Some of them may get nothing.
class MultiGain final : public CurrencyGain {
public:
    void Describe(Fields& f) override;
    void Claim(const LevelData& levelData, int level, int waves, float multiplier) override;

private:
    std::vector<Ref<CurrencySO>> _currencies;
    std::unique_ptr<PriceLevel> _priceLevel;
};

/// Pays fragments to every hero that the player owns, and a few towards those still locked.
class HeroFragmentGain final : public CurrencyGain {
public:
    void Describe(Fields& f) override;
    void Claim(const LevelData& levelData, int level, int waves, float multiplier) override;

private:
    int _baseAmount = 12;
    float _scale = 1.07f;
    float _percentageOfLockedHeroFragment = 0.1f;
};

}  // namespace Korvane
