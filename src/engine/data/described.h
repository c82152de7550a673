#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {

class Fields;

/// A type that data can create by name: a component, an asset or a record.
class Described : public Object {
public:
    /// Lists the fields that data may set. An override calls its base's first.
    virtual void Describe(Fields&) {}

    /// Computes what follows from the fields and reports what is wrong with them taken together.
    /// Runs once the fields of everything it refers to are set, for templates too, children before parents.
    virtual void OnLoaded(Fields&) {}
};

/// The base of a family of interchangeable values (a price curve, a claw step), held by `unique_ptr` or `shared_ptr`.
/// Data writes one as `MoveDown: {limit: -3}`, or as the bare name `MoveUp` when it sets no field.
class Record : public Described {};

/// A definition with a data file of its own, loaded once and shared by everything that refers to it.
class Asset : public Described {
public:
    /// The name by which data refers to it, such as "rarities/common".
    const std::string& AssetName() const { return _assetName; }

private:
    friend class Catalog;

    std::string _assetName;
};

}  // namespace Engine
