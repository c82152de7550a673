/*
 * Names the data fields of perks, their levels and their families, and checks as a perk loads that
 * each of its levels has a description text.
 */
#include "game/perks/perk_so.h"

#include <fmt/core.h>

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"

namespace Korvane {

void PerkSO::Level::Describe(Fields& f) {
    // May stay empty, because PerkInstance then shows the perk's DefaultIcon, which is Required.
    f("Icon", Icon);
    f("Price", Price, NonNegative);
    f("Behaviour", Behaviour);
    f("Description", Description);
}

void PerkSO::Describe(Fields& f) {
    f("GUID", GUID, NotEmpty);
    f("Name", Name, NotEmpty);
    f("LocalizationKey", LocalizationKey, NotEmpty);
    f("DescriptionLocalizationKey", DescriptionLocalizationKey, NotEmpty);
    f("Rarity", Rarity);
    f("DefaultIcon", DefaultIcon, Required);
    f("IsUnique", IsUnique);
    f("Levels", Levels, NotEmpty);
    f("ToUnlockOnSelected", ToUnlockOnSelected);
    f("ToLockOnSelected", ToLockOnSelected);
}

void PerkSO::OnLoaded(Fields& f) {
    for (int level = 1; level <= MaxLevel(); ++level) {
        const std::string key = DescriptionKey(level);
        if (!PerGame<Localization>().Find(key))
            f.Error("DescriptionLocalizationKey", fmt::format("level {} has no text '{}'", level, key));
    }
}

// Levels count from 1 but text keys from 0, so level 3 of a perk with the key "X_" reads "X_2".
std::string PerkSO::DescriptionKey(int level) const { return DescriptionLocalizationKey + std::to_string(level - 1); }

void PerkFamilySO::Describe(Fields& f) {
    f("Name", Name);
    f("Max", Max, Required, NonNegative);
    f("Perks", Perks);
}

}  // namespace Korvane
