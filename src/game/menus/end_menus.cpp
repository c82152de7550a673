/*
 * Runs the screens that end a run. The winning screen and the losing summary both show
 * EarningsOfRun when enabled, while MenuLose stops the music and gives its linker the way home.
 */
#include "game/menus/end_menus.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/sound/sound_manager.h"
#include "framework/tools/singleton.h"
#include "framework/views/view_linker.h"
#include "game/menus/end_screen_reward.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

void MenuWin::Describe(Fields& f) {
    f("mainMenu", _mainMenu);
    f("endScreenReward", _endScreenReward);
}

void MenuWin::ReturnHome() { Singleton::Get<GameManager>()->ReturnToHome(); }

void MenuWin::OnStart() { _mainMenu->onClick.Add(this, &MenuWin::ReturnHome); }

// Worked out at each enabling, from the rewards and gains as they stand then.
void MenuWin::OnEnable() { _endScreenReward->Display(EarningsOfRun()); }

void MenuLose::Describe(Fields& f) { f("linker", _linker); }

void MenuLose::ReturnHome() { Singleton::Get<GameManager>()->ReturnToHome(); }

void MenuLose::OnWake() {
    _linker->Init([this] { ReturnHome(); });
}

void MenuLose::OnEnable() { Singleton::Get<SoundManager>()->StopMusic(); }

void MenuLoseReward::Describe(Fields& f) {
    f("waves", _waves);
    f("endScreenReward", _endScreenReward);
}

void MenuLoseReward::OnEnable() {
    // Done here and not in MenuLose, where the revive offer can still keep the run going.
    Singleton::Get<GameStateMachine>()->Lose();
    const int rooms = Singleton::Get<LevelManager>()->PrevLevelData().GetRoomCount();
    // A fight wave of 3 in a level of 10 rooms reads "3/10".
    _waves->SetText(FillIn("{0}/{1}", Singleton::Get<WaveManager>()->FightWave(), rooms));
    _endScreenReward->Display(EarningsOfRun());
}

}  // namespace Korvane
