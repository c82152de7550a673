/*
 * Holds the level chosen on the home screen, and passes it to the card, to the listeners of
 * `onLevelChanged` and, when play is pressed, to the game manager. Start and each later enable set
 * the choice back to the newest unlocked level; a pick in the selector replaces it until then.
 */
#include "game/home/main_menu.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "framework/widgets/selector.h"
#include "game/home/button_menu.h"
#include "game/home/level_selector.h"
#include "game/home/level_view.h"
#include "game/run/game_manager.h"
#include "game/run/level_manager.h"

namespace Korvane {

namespace {

LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

}  // namespace

void MainMenu::Describe(Fields& f) {
    f("play", _play, Required);
    f("levelView", _levelView, Required);
    f("levelSelector", _levelSelector, Required);
    f("onLevelChanged", onLevelChanged);
}

void MainMenu::OnWake() {
    _play->onClick.Add(this, &MainMenu::OnPlay);
    _levelView->onClick.Add(this, &MainMenu::OpenSelector);
}

void MainMenu::OnStart() {
    _started = true;
    Levels().onLevelCompleted.Add(this, &MainMenu::OnNewLevelCompleted);
    _level = Levels().LevelUnlocked();
    ShowLevel();
}

void MainMenu::OnEnable() {
    // `OnStart` does the first showing itself, so an enable that comes before it is skipped.
    if (!_started) return;
    _level = Levels().LevelUnlocked();
    ShowLevel();
}

void MainMenu::ShowLevel() {
    onLevelChanged.Raise(_level);
    _levelView->Initialize(_level);
    // A locked level can be shown but not played: with 5 as the newest, 5 can be started and 6
    // cannot.
    _play->SetInteractable(_level <= Levels().LevelUnlocked());
}

void MainMenu::SelectLevel(int level) {
    _level = level;
    ShowLevel();
}

void MainMenu::OpenSelector() { _levelSelector->Open(_level, std::bind_front(&MainMenu::SelectLevel, this)); }

void MainMenu::OnPlay() { Singleton::Get<GameManager>()->StartNewGame(_level); }

// Only stores the level; the card changes at the next `ShowLevel`.
void MainMenu::OnNewLevelCompleted() { _level = Levels().LevelUnlocked(); }

void MenuHome::Describe(Fields& f) {
    f("selector", _selector, Required);
    f("tabs", _tabs, NotEmpty);
}

void MenuHome::OnWake() { _selector->Initialize(_tabs, DefaultTab); }

}  // namespace Korvane
