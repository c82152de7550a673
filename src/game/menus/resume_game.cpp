/*
 * Wires the resume button to StartGame, which closes the popup before it tells the game manager to
 * take up the run.
 */
#include "game/menus/resume_game.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/run/game_manager.h"

namespace Korvane {

void ResumeGame::Describe(Fields& f) {
    Popup::Describe(f);
    f("resume", _resume);
}

void ResumeGame::StartGame() {
    Close();
    Singleton::Get<GameManager>()->ResumeGame();
}

void ResumeGame::OnWake() { _resume->onClick.Add(this, &ResumeGame::StartGame); }

}  // namespace Korvane
