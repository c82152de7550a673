/*
 * Describes the fields that item definitions share; a derived one calls this and then adds its
 * own, as CurrencySO does.
 */
#include "game/economy/item_so.h"

#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"

namespace Korvane {

void ItemSO::Describe(Fields& f) {
    // Save records refer to a definition by this Id, so changing it cuts players off from what
    // they saved under the old one.
    f("Id", Id, NotEmpty);
    f("Type", Type);
    f("Name", Name);
    f("LocalizationKey", LocalizationKey);
    f("Icon", Icon);
    f("Description", Description);
    f("DescriptionLocalizationKey", DescriptionLocalizationKey);
    f("rarity", rarity, Optional);
}

}  // namespace Korvane
