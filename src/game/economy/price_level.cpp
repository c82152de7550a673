/*
 * Ties the price formulas to their data fields and computes those that take more than a line.
 */
#include "game/economy/price_level.h"

#include <cmath>

#include "engine/data/fields.h"
#include "framework/tools/scaling.h"

namespace Korvane {

void FlatPrice::Describe(Fields& f) { f("price", _price, NonNegative); }

void LinearPrice::Describe(Fields& f) {
    f("basePrice", _basePrice, NonNegative);
    f("increasePrice", _increasePrice);
}

void ExpoPrice::Describe(Fields& f) {
    f("basePrice", _basePrice, NonNegative);
    f("increment", _increment);
    f("round", _round);
}

double ExpoPrice::Get(int level) const { return ExpoScaling(_basePrice, _increment, _round).Get(level); }

void CurvedPrice::Describe(Fields& f) { f("value", _value, NotEmpty); }

void DefinedPrice::Describe(Fields& f) { f("values", _values, NotEmpty); }

// With values 10, 20 and 50, level 1 gives 20 and level 7 gives 50. A negative level makes `at`
// throw.
double DefinedPrice::Get(int level) const { return _values.at(std::min(level, Count(_values) - 1)); }

void EquipmentDrop::Describe(Fields& f) { f("multiplier", _multiplier, NonNegative); }

// At 2/7, level 3 gives floor(1.86) = 1 and level 4 gives floor(2.14) = 2.
double EquipmentDrop::Get(int level) const { return std::floor(_multiplier * static_cast<float>(level) + 1); }

}  // namespace Korvane
