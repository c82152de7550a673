/*
 * Registers the services' component types, the operations on prompts and the debug menu, and the
 * reader of the remote_config documents.
 */
#include "services/register.h"

#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "services/input_button.h"
#include "services/local/debug_menu.h"
#include "services/local/remote_config.h"
#include "services/local/screens.h"

namespace Services {

using namespace Engine;

namespace {

/// A screen that the services open by the name of its file.
template <class Screen>
void AddScreen(Types& types) {
    types.Add<Screen>();
    types.Opens<Screen>(std::string(Screen::File));
}

}  // namespace

void RegisterServices(Types& types) {
    AddScreen<PrivacyScreen>(types);
    AddScreen<StoreSheet>(types);
    AddScreen<VideoCard>(types);
    // Registered once on the base, it serves each of the three prompts.
    types.Operation("Prompt.Answer", &Prompt::Answer);
    types.Add<InputButton>();
    AddScreen<DebugMenu>(types);
    types.Operation("DebugMenu.Close", &DebugMenu::Close);

    types.Documents("remote_config", [](std::span<const Document> documents, DataErrors& errors) {
        // Documents are read in the given order, and a record type found in two of them keeps only
        // the later one's fields: they are not merged.
        for (const Document& document : documents) PerGame<RemoteConfig>().ReadDefaults(document.root, errors);
    });
}

}  // namespace Services
