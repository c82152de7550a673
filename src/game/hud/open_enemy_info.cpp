/*
 * Ties a button's click to the view manager's enemy card.
 */
#include "game/hud/open_enemy_info.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/combat/enemy.h"
#include "game/run/view_manager.h"

namespace Korvane {

void OpenEnemyInfo::Describe(Fields& f) {
    f("enemy", _enemy);
    f("info", _info);
}

void OpenEnemyInfo::OnWake() {
    // The handler reads _enemy at the click, not when it is added.
    _info->onClick.Add(this, [this] { Singleton::Get<ViewManager>()->OpenEnemyInfos(_enemy); });
}

}  // namespace Korvane
