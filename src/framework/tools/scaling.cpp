/*
 * Names the fields of each scaling for `Fields`, and computes the compound growth and the table
 * lookup.
 */
#include "framework/tools/scaling.h"

#include <cmath>

#include "engine/data/fields.h"

namespace Korvane {

void FlatScaling::Describe(Fields& f) { f("value", _value); }

void LinearScaling::Describe(Fields& f) {
    f("baseValue", _baseValue);
    f("increaseValue", _increaseValue);
}

void LevelLinearScaling::Describe(Fields& f) {
    f("baseValue", _baseValue);
    f("additionnalValue", _additionnalValue);
}

void ExpoScaling::Describe(Fields& f) {
    f("baseValue", _baseValue);
    f("incrementValue", _incrementValue);
    f("round", _round);
}

double ExpoScaling::Get(int level) const {
    // A base of 100 and an increment of 0.1 give 100 at level 0 and about 121 at level 2.
    const double value = _baseValue * std::pow(1 + _incrementValue, level);
    return _round ? std::nearbyint(value) : value;
}

void CurvedScaling::Describe(Fields& f) { f("value", _value, NotEmpty); }

void DefinedScaling::Describe(Fields& f) { f("values", _values, NotEmpty); }

// Only the upper end is clamped: with three values, level 5 reads index 2. A negative level or an
// empty table makes `at` throw.
double DefinedScaling::Get(int level) const { return _values.at(std::min(level, Count(_values) - 1)); }

}  // namespace Korvane
