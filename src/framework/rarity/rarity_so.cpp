/*
 * Describes a rarity's data fields and colours its translated name.
 */
#include "framework/rarity/rarity_so.h"

#include "engine/data/fields.h"
#include "engine/text/rich_text.h"

namespace Korvane {

void RaritySO::Describe(Fields& f) {
    f("Name", Name, NotEmpty);
    f("LocalizationKey", LocalizationKey);
    f("Color", Color);
    f("Backgrounds", Backgrounds);
    // Follows the field above, whose table it checks. Each missing use gets its own error, so one
    // pass can report several.
    for (const std::string use : {"item", "Card", "Card-Small", "Collection"}) {
        if (!Backgrounds.Contains(use)) f.Error("Backgrounds", "there is no background '" + use + "'");
    }
}

std::string RaritySO::LocalizedNameColored() const { return Colored(LocalizedName(), Color); }

}  // namespace Korvane
