/*
 * Enters the home screen's types in the registry it is given, along with the few methods that can
 * be called by a text name.
 */
#include "engine/data/types.h"
#include "game/home/button_menu.h"
#include "game/home/home_widgets.h"
#include "game/home/level_selector.h"
#include "game/home/level_unlock.h"
#include "game/home/level_view.h"
#include "game/home/main_menu.h"
#include "game/home/settings_menu.h"

namespace Korvane {

void RegisterHome(Types& types) {
    types.Add<ButtonMenu>();
    // The text is separate from the method's own name, so renaming the method in code does not
    // change it.
    types.Operation("ButtonMenu.Unlock", &ButtonMenu::Unlock);
    types.Operation("ButtonMenu.Lock", &ButtonMenu::Lock);
    types.Add<MenuHome>();
    types.Add<NotifShop>();
    types.Add<HintView>();
    types.Add<ActualizeLayout>();
    types.Add<MainMenu>();
    types.Add<LevelView>();
    types.Add<LevelDataView>();
    types.Operation("LevelDataView.OnLevelChanged", &LevelDataView::OnLevelChanged);
    types.Add<SelectableLevel>();
    types.Add<LevelSelectorView>();
    types.Add<LevelSelector>();
    // Carries its namespace in the name, since the offers have a handle that is also called
    // `LevelUnlock`.
    types.Add<Levels::LevelUnlock>("Levels.LevelUnlock");
    types.Add<KorvToggle>();
    types.Add<SettingsMenu>();
}

}  // namespace Korvane
