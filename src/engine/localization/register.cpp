/*
 * Hands the documents under "locales/" to the `Localization` of the game, with the collector for
 * errors.
 */
#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "engine/localization/localization.h"

namespace Engine {

void RegisterLocalization(Types& types) {
    types.Documents("locales/", [](std::span<const Document> files, DataErrors& errors) {
        PerGame<Localization>().Load(files, errors);
    });
}

}  // namespace Engine
