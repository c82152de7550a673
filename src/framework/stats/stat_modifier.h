#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Korvane {

/// How a modifier's value counts. The numbers are also the usual order of application.
enum class StatModType { Flat = 100, PercentAdd = 200, PercentMult = 300 };
ENUM_NAMES(StatModType, Flat, PercentAdd, PercentMult);

/// One change to one stat. Stats hold it by `shared_ptr`, and the copies of a stat share it.
struct StatModifier {
    StatModifier() = default;
    StatModifier(float value, StatModType type, const Object* source = nullptr)
        : StatModifier(value, type, static_cast<int>(type), source) {}
    StatModifier(float value, StatModType type, int order, const Object* source = nullptr)
        : Value(value), Type(type), Order(order), Source(IdentityOf(source)) {}

    /// A null `source` matches the modifiers that have none.
    bool IsFrom(const Object* source) const { return Source == IdentityOf(source); }

    /// A fraction for the two percent kinds: 0.1 is ten percent.
    float Value = 0;
    StatModType Type = StatModType::Flat;
    /// Smaller ones apply first.
    int Order = static_cast<int>(StatModType::Flat);
    ObjectId Source;

private:
    static ObjectId IdentityOf(const Object* source) { return source ? source->Identity() : ObjectId(); }
};

}  // namespace Korvane
