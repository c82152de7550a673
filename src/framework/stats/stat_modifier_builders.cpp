/*
 * Gets a modifier's value by random draw, from a curve or from a list; `Make` then adds the type
 * and the source.
 */
#include "framework/stats/stat_modifier_builders.h"

#include "engine/core/random.h"

namespace Korvane {

StatModifierBuilder RandomizedStatModifierBuilder::Randomize() const {
    // The draw happens once, so all modifiers built from the result share one value.
    StatModifierBuilder fixed;
    fixed.StatType = StatType;
    fixed.Type = Type;
    fixed.Value = Random::Range(Value.x, Value.y);
    return fixed;
}

std::shared_ptr<StatModifier> StatModifierCurvedBuilder::Build(const Object* source) const {
    return Make(Value.Evaluate(static_cast<float>(_level)), source);
}

std::shared_ptr<StatModifier> StatModifierArrayBuilder::Build(const Object* source, int level) const {
    // Three values allow levels 0 to 2.
    Check(level >= 0 && level < Count(Value), "the modifier has no value for that level");
    return Make(Value[level], source);
}

}  // namespace Korvane
