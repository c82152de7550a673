#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/data/fields.h"
#include "framework/stats/stat_modifier.h"
#include "framework/stats/stat_type.h"

namespace Korvane {

/// A designer's recipe for one modifier: `{StatType: MaxHealth, Type: PercentAdd, Value: 0.1}`.
///
/// It is no `Record`, so it can be held by value or be a record's second base, whose `Describe` then calls this one.
/// The modifier does not know its stat: the caller adds it under `StatType`.
template <class T>
class AStatModifierBuilder {
public:
    virtual ~AStatModifierBuilder() = default;

    void Describe(Fields& f) {
        f("StatType", StatType, Required);
        f("Type", Type);
        f("Value", Value, NotEmpty);
    }

    virtual std::shared_ptr<StatModifier> Build(const Object* source) const = 0;

    Korvane::StatType StatType = Korvane::StatType::MaxHealth;
    StatModType Type = StatModType::Flat;
    T Value{};

protected:
    std::shared_ptr<StatModifier> Make(float value, const Object* source) const {
        return std::make_shared<StatModifier>(value, Type, source);
    }
};

/// Builds a modifier of a fixed value.
class StatModifierBuilder : public AStatModifierBuilder<float> {
public:
    std::shared_ptr<StatModifier> Build(const Object* source) const override { return Make(Value, source); }
};

/// Draws each modifier's value from `[min, max]`.
class RandomizedStatModifierBuilder : public AStatModifierBuilder<Vec2> {
public:
    std::shared_ptr<StatModifier> Build(const Object* source) const override { return Randomize().Build(source); }

    /// A fixed builder whose value is drawn now.
    StatModifierBuilder Randomize() const;
};

/// Reads the value from a curve, at its level.
class StatModifierCurvedBuilder : public AStatModifierBuilder<Curve> {
public:
    std::shared_ptr<StatModifier> Build(const Object* source) const override;
    void SetLevel(int level) { _level = level; }

private:
    int _level = 0;
};

/// Reads the value from a list with one for each level, from 0.
class StatModifierArrayBuilder : public AStatModifierBuilder<std::vector<float>> {
public:
    std::shared_ptr<StatModifier> Build(const Object* source) const override { return Build(source, 0); }
    std::shared_ptr<StatModifier> Build(const Object* source, int level) const;
};

}  // namespace Korvane
