/*
 * Pairs an item's own JSON with the Id by which its definition is found again.
 */
#include "game/economy/item.h"

#include "engine/prefs/json_record.h"
#include "game/economy/item_so.h"

namespace Korvane {

void Serializer::Members(JsonMembers& m) {
    m("Id", Id);
    m("Data", Data);
}

Serializer Item::Serialize() const { return {Settings().Id, SerializeData()}; }

}  // namespace Korvane
