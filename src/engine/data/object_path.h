#pragma once

#include <string_view>

#include "engine/data/fields.h"

namespace Engine {

/// Whether a reference leads to an object of the same tree, rather than to another file.
bool IsObjectPath(std::string_view reference);

/// The asset, template, object or component that `reference` names, seen from `owner`; null, and reported, when none.
Object* ResolveReference(const DataNode& reference, SceneObject* owner, WantedType wanted, DataErrors& errors);

}  // namespace Engine
