/*
 * Fills and searches two parallel lists, where a name and its value share an index.
 */
#include "engine/core/enum_names.h"

#include "engine/core/collections.h"
#include "engine/core/strings.h"

namespace Engine {

std::string_view EnumTable::NameOf(int value) const {
    const int index = IndexOf(values, value);
    return index < 0 ? std::string_view() : names[index];
}

void EnumTable::SetNames(std::string_view spelled) {
    // The names are views, so the spelled text must outlive the table.
    for (std::string_view name : Split(spelled, ',')) names.push_back(Trim(name));
}

}  // namespace Engine
