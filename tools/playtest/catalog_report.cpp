/*
 * Builds a JSON object from the catalog with the rarities' names, the currencies' ids and the
 * scenes. The first two are fields read from the managers' assets through a member pointer, the
 * last are the catalog's own names under a folder.
 */
#include "engine/core/per_game.h"
#include "engine/data/catalog.h"
#include "framework/rarity/rarity_manager.h"
#include "framework/rarity/rarity_so.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_so.h"
#include "playtest/reports.h"

namespace Playtest {

using namespace Korvane;

namespace {

Json FilesIn(std::string_view folder) {
    Json names = Json::Array();
    // The folder is given with its slash, so that both are cut off: scenes/a becomes a. A name
    // shorter than the folder would make substr throw.
    for (const std::string& name : PerGame<Catalog>().Names(folder)) names.Add(name.substr(folder.size()));
    return names;
}

/// One text field of each of `assets`.
template <class Assets, class Field>
Json Each(const Assets& assets, Field field) {
    Json texts = Json::Array();
    for (const auto& asset : assets) texts.Add((*asset).*field);
    return texts;
}

}  // namespace

Json CatalogReport() {
    Catalog& catalog = PerGame<Catalog>();
    return Json::Object({
        {"rarities", Each(catalog.Get<RarityManager>("managers/rarities")->Rarities(), &RaritySO::Name)},
        {"currencies", Each(catalog.Get<CurrencyManager>("managers/currencies")->Currencies(), &CurrencySO::Id)},
        {"scenes", FilesIn("scenes/")},
    });
}

}  // namespace Playtest
