/*
 * Adds the component classes of the menus to the type table that the caller passes in, one call
 * for each class.
 */
#include "engine/data/types.h"
#include "game/menus/change_state_view.h"
#include "game/menus/end_menus.h"
#include "game/menus/end_screen_reward.h"
#include "game/menus/item_picker_view.h"
#include "game/menus/loading_bar.h"
#include "game/menus/menu_item_picker.h"
#include "game/menus/menu_pause.h"
#include "game/menus/menu_pick.h"
#include "game/menus/menu_revive.h"
#include "game/menus/refresh_button.h"
#include "game/menus/resume_game.h"

namespace Korvane {

// Classes that share a header still need a line each: menu_pause.h brings MenuPause and QuitGame,
// and refresh_button.h brings RefreshButton and RerollBuyButton. The list is kept in alphabetical
// order.
void RegisterMenus(Types& types) {
    types.Add<ChangeStateView>();
    types.Add<EndScreenReward>();
    types.Add<ItemPickerView>();
    types.Add<LoadingBar>();
    types.Add<MenuItemPicker>();
    types.Add<MenuLose>();
    types.Add<MenuLoseReward>();
    types.Add<MenuPause>();
    types.Add<MenuPick>();
    types.Add<MenuRevive>();
    types.Add<MenuWin>();
    types.Add<QuitGame>();
    types.Add<RefreshButton>();
    types.Add<RerollBuyButton>();
    types.Add<ResumeGame>();
    types.Add<RvItemPickerView>();
}

}  // namespace Korvane
