#include "services/register.h"

#include "engine/core/per_game.h"
#include "engine/data/types.h"
#include "services/input_button.h"
#include "services/local/debug_menu.h"
#include "services/local/remote_config.h"
#include "services/local/screens.h"

namespace Services {

using namespace Engine;

void RegisterServices(Types& types) {
    types.Add<PrivacyScreen>();
    types.Add<StoreSheet>();
    types.Add<VideoCard>();
    types.Operation("Prompt.Answer", &Prompt::Answer);
    types.Add<InputButton>();
    types.Add<DebugMenu>();
    types.Operation("DebugMenu.Close", &DebugMenu::Close);

    types.Documents("remote_config", [](std::span<const Document> documents, DataErrors& errors) {
        for (const Document& document : documents) PerGame<RemoteConfig>().ReadDefaults(document.root, errors);
    });
}

}  // namespace Services
