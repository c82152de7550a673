#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/data/described.h"
#include "framework/korvane.h"

namespace Korvane {

/// A value that depends on a level.
class IScaling : public Record {
public:
    virtual double Get(int level) const = 0;
};

/// The same at every level.
class FlatScaling final : public IScaling {
public:
    explicit FlatScaling(double value = 0) : _value(value) {}

    void Describe(Fields& f) override;
    double Get(int) const override { return _value; }

private:
    double _value;
};

/// Grows by `increaseValue` a level.
class LinearScaling final : public IScaling {
public:
    explicit LinearScaling(double baseValue = 0, double increaseValue = 0)
        : _baseValue(baseValue), _increaseValue(increaseValue) {}

    void Describe(Fields& f) override;
    double Get(int level) const override { return _baseValue + _increaseValue * level; }

private:
    double _baseValue;
    double _increaseValue;
};

/// The level itself, plus its two values.
class LevelLinearScaling final : public IScaling {
public:
    explicit LevelLinearScaling(double baseValue = 0, double additionnalValue = 0)
        : _baseValue(baseValue), _additionnalValue(additionnalValue) {}

    void Describe(Fields& f) override;
    double Get(int level) const override { return _baseValue + level + _additionnalValue; }

private:
    double _baseValue;
    double _additionnalValue;
};

/// Grows by the fraction `incrementValue` a level; with `round`, to whole numbers, halves to even.
class ExpoScaling final : public IScaling {
public:
    explicit ExpoScaling(double baseValue = 0, double incrementValue = 0, bool round = false)
        : _baseValue(baseValue), _incrementValue(incrementValue), _round(round) {}

    void Describe(Fields& f) override;
    double Get(int level) const override;

private:
    double _baseValue;
    double _incrementValue;
    bool _round;
};

/// A curve over the levels.
class CurvedScaling final : public IScaling {
public:
    explicit CurvedScaling(Curve value = {}) : _value(std::move(value)) {}

    void Describe(Fields& f) override;
    double Get(int level) const override { return _value.Evaluate(static_cast<float>(level)); }

private:
    Curve _value;
};

/// A table from level 0 up, whose last value holds for every level past it.
class DefinedScaling final : public IScaling {
public:
    explicit DefinedScaling(std::vector<double> values = {}) : _values(std::move(values)) {}

    void Describe(Fields& f) override;
    double Get(int level) const override;

private:
    std::vector<double> _values;
};

}  // namespace Korvane
