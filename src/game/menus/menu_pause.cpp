/*
 * Backs out of a run in two steps. Yes on the pause screen only shows the question, and yes there
 * exits the game through the manager; no on either goes back one step.
 */
#include "game/menus/menu_pause.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"

namespace Korvane {

void MenuPause::Describe(Fields& f) {
    Modal::Describe(f);
    f("quitGame", _quitGame);
}

void MenuPause::GoToMainMenu() { _quitGame->SetActive(true); }

void MenuPause::ContinueGame() {
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    states->SetCurrentState(states->PreviousState);
}

void MenuPause::OnWake() {
    Init([this] { GoToMainMenu(); }, [this] { ContinueGame(); });
}

// Hides the question along with the pause screen, so that the next pause doesn't begin with it.
void MenuPause::OnDisable() { _quitGame->SetActive(false); }

void QuitGame::GoHome() { Singleton::Get<GameManager>()->ExitGame(); }

void QuitGame::OnWake() {
    Init([this] { GoHome(); }, [this] { SetActive(false); });
}

}  // namespace Korvane
