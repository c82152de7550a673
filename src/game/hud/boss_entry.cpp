/*
 * Shows a boss's icon and name before a fresh copy of the level's scenery. `Open` starts the
 * timer, each update moves it on, its completion closes the view, and disabling the view destroys
 * the copy.
 */
#include "game/hud/boss_entry.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/combat/enemy.h"
#include "game/run/level.h"
#include "game/run/level_manager.h"

namespace Korvane {

void BossEntry::Describe(Fields& f) {
    f("backgroundContainer", _backgroundContainer);
    f("bossIcon", _bossIcon);
    f("bossName", _bossName);
    f("timer", _timer, Required);
}

void BossEntry::Open(const Enemy& enemy) {
    _bossIcon->SetSprite(enemy.Icon);
    _bossName->SetText(enemy.Name);
    // If the view is opened again while still shown, `OnDisable` has not run, and the earlier copy
    // would stay behind the new one.
    DestroyBackground();
    _bg = Instantiate(Singleton::Get<LevelManager>()->Level->UIVersion, _backgroundContainer);
    _timer.Start();
    SetActive(true);
}

void BossEntry::OnWake() {
    _timer.onComplete = [this] { Close(); };
}

void BossEntry::OnUpdate() { _timer.Update(Time::Delta()); }

void BossEntry::DestroyBackground() {
    if (_bg) _bg->Destroy();
    _bg = nullptr;
}

}  // namespace Korvane
