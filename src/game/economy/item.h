#pragma once

#include <string>

#include "engine/core/object.h"
#include "framework/korvane.h"

namespace Engine {
class JsonMembers;
}

namespace Korvane {

class ItemSO;

/// The save record of any live item.
struct Serializer {
    void Members(JsonMembers& m);

    /// The `Id` of the item's definition.
    std::string Id;
    /// The item's own JSON, nested as text.
    std::string Data;
};

/// Something that the player owns, made by an `ItemSO` and held by `shared_ptr`.
class Item : public Object {
public:
    /// The definition that made it.
    virtual ItemSO& Settings() const = 0;

    virtual std::string SerializeData() const { return {}; }
    Serializer Serialize() const;
};

}  // namespace Korvane
