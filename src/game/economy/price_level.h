#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

/// How a price grows with a level.
class PriceLevel : public Record {
public:
    virtual double Get(int level) const = 0;
};

/// One `price` for every level.
class FlatPrice final : public PriceLevel {
public:
    explicit FlatPrice(double price = 0) : _price(price) {}

    void Describe(Fields& f) override;
    double Get(int) const override { return _price; }

private:
    double _price;
};

/// `basePrice`, and `increasePrice` more for each level.
class LinearPrice : public PriceLevel {
public:
    explicit LinearPrice(double basePrice = 0, double increasePrice = 0)
        : _basePrice(basePrice), _increasePrice(increasePrice) {}

    void Describe(Fields& f) override;
    double Get(int level) const override { return _basePrice + _increasePrice * level; }

protected:
    double _basePrice;
    double _increasePrice;
};

/// `basePrice` at level 0, and from then on `increasePrice` plus the level plus 2.
class LevelPricePlusFlat final : public LinearPrice {
public:
    using LinearPrice::LinearPrice;

    double Get(int level) const override { return level <= 0 ? _basePrice : _increasePrice + (level + 2); }
};

/// `basePrice`, growing by the fraction `increment` a level; with `round`, in whole numbers, halves to even.
class ExpoPrice final : public PriceLevel {
public:
    explicit ExpoPrice(double basePrice = 0, double increment = 0, bool round = false)
        : _basePrice(basePrice), _increment(increment), _round(round) {}

    void Describe(Fields& f) override;
    double Get(int level) const override;

private:
    double _basePrice;
    double _increment;
    bool _round;
};

/// The curve `value`, read at the level.
class CurvedPrice final : public PriceLevel {
public:
    explicit CurvedPrice(Curve value = {}) : _value(std::move(value)) {}

    void Describe(Fields& f) override;
    double Get(int level) const override { return _value.Evaluate(static_cast<float>(level)); }

private:
    Curve _value;
};

/// The `values` of the first levels, from 0; the last one holds from there on.
class DefinedPrice final : public PriceLevel {
public:
    explicit DefinedPrice(std::vector<double> values = {}) : _values(std::move(values)) {}

    void Describe(Fields& f) override;
    double Get(int level) const override;

private:
    std::vector<double> _values;
};

/// 1 at first, and 1 more each time that `multiplier` times the level passes a whole number.
class EquipmentDrop final : public PriceLevel {
public:
    explicit EquipmentDrop(float multiplier = 2.0f / 7) : _multiplier(multiplier) {}

    void Describe(Fields& f) override;
    double Get(int level) const override;

private:
    float _multiplier;
};

}  // namespace Korvane
