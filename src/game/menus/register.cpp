#include "engine/data/types.h"
#include "game/menus/change_state_view.h"
#include "game/menus/loading_bar.h"
#include "game/menus/menu_pause.h"
#include "game/menus/resume_game.h"

namespace Korvane {

void RegisterMenus(Types& types) {
    types.Add<ChangeStateView>();
    types.Add<LoadingBar>();
    types.Add<MenuPause>();
    types.Add<QuitGame>();
    types.Add<ResumeGame>();
}

}  // namespace Korvane
