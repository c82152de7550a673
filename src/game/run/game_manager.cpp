/*
 * Steers a run from start to finish: starting, resuming, reviving, and leaving for home or for the
 * next game. Each path raises its event, acts on the level manager and sets the game state, and
 * the change of state in turn sets the time scale. Starting and resuming normally pass through the
 * loading screen, and the real work happens in its callback. It also sets up the display and
 * lowers the frame rate when the home screen is left untouched.
 */
#include "game/run/game_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/economy/currency_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"
#include "game/run/resume_manager.h"
#include "game/run/view_manager.h"
#include "game/run/wave_manager.h"
#include "services/provider.h"

namespace Korvane {
namespace {

using State = GameStateMachine::State;

GameStateMachine& States() { return *Singleton::Get<GameStateMachine>(); }
LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

// A refresh rate of 59.94 gives 60 and one of 120 stays 120, while slower displays are still asked
// for 60.
int FullFrameRate() { return std::max(60, static_cast<int>(std::nearbyint(PerGame<Display>().refreshRate))); }

void SetUpDisplay() {
    Display& display = PerGame<Display>();
    display.verticalSync = false;
    display.targetFrameRate = FullFrameRate();
    display.screenMaySleep = false;
}

}  // namespace

void GameManager::OnWake() {
    Singleton::Set(this);
    Services::Sdk().hapticsEnabled = false;
    SetUpDisplay();
}

void GameManager::OnStart() {
    Levels().onLevelCompleted.Add(&States(), &GameStateMachine::Win);
    // A failed level offers the revive first; it does not go to the losing state from here.
    Levels().onLevelFailed.Add(this, [] { States().SetCurrentState(State::Revive); });
    States().onStateChanged.Add(this, &GameManager::OnGameStateChanged);

    if (!IsFirstLaunch()) return;
    // This run takes the place of any that was saved.
    ResumeManager::SetCanResume(false);
    StartNewGameNoLoading(0);
}

void GameManager::OnApplicationPause(bool paused) {
    // The flag falls on the first pause, not at the start of the first run. Until then, each
    // launch goes straight into level 0.
    if (paused) SetIsFirstLaunch(false);
}

void GameManager::OnUpdate() {
    const bool isTouched = !Input::Events().empty() || Input::IsPointerDown();
    // Only untouched time at home adds up. A touch or another state resets it, and the full frame
    // rate is back in the same update.
    _idleSeconds = isTouched || States().CurrentState() != State::Home ? 0 : _idleSeconds + Time::RealDelta();
    PerGame<Display>().targetFrameRate = _idleSeconds >= SecondsToIdle ? IdleFrameRate : FullFrameRate();
}

bool GameManager::IsFirstLaunch() const { return Prefs::GetBool(IS_FIRST_LAUNCH, true); }

void GameManager::SetIsFirstLaunch(bool value) { Prefs::SetBool(IS_FIRST_LAUNCH, value); }

void GameManager::StartNewGame(int level) {
    Singleton::Get<ViewManager>()->ShowLoading([this, level] { StartNewGameNoLoading(level); });
}

void GameManager::StartNewGameNoLoading(int level) {
    // A state kept from an earlier run could otherwise make a later resume open the item picker.
    States().ForgetLastState();
    Singleton::Get<CurrencyManager>()->RecordAll();
    onNewGame.Raise();
    Levels().StartLevel(level);
    States().SetCurrentState(State::Gameplay);
}

void GameManager::ResumeGame() {
    Singleton::Get<ViewManager>()->ShowLoading([this] { ResumeGameNoLoading(); });
}

void GameManager::ResumeGameNoLoading() {
    onResumeGame.Raise();
    Levels().LoadLevel();
    States().SetCurrentState(State::Gameplay);

    // Left in place, the saved state would complete an unplayed room when the game is next killed and resumed.
    const bool wasPicking = States().LastStateWhenDeconnected() == State::ItemPicker;
    States().ForgetLastState();
    if (wasPicking) {
        // The room that would have opened this picker was left behind with the earlier session, so
        // the pick completes the wave through its manager.
        Singleton::Get<ViewManager>()->OpenPickItemMenu([] { Singleton::Get<WaveManager>()->CompleteWave(); });
    }
}

void GameManager::LeaveRun() {
    // Raised before the event and the clearing, so that code reacting to either can see that the
    // run is being left. Both callers lower it again.
    IsReturningHome = true;
    onReturnToHome.Raise();
    Levels().Clear();
}

void GameManager::ReturnToHome() {
    LeaveRun();
    States().SetCurrentState(State::Home);
    IsReturningHome = false;
}

void GameManager::ExitGame() {
    onExitGame.Raise();
    ReturnToHome();
}

void GameManager::NextGame() {
    LeaveRun();
    // Lowered before the new game starts, whereas a return home keeps it up through the change of
    // state.
    IsReturningHome = false;
    StartNewGame(Levels().CurrentLevel());
}

void GameManager::Revive() {
    onRevive.Raise();
    States().SetCurrentState(State::Gameplay);
}

void GameManager::OnGameStateChanged() {
    switch (States().CurrentState()) {
    case State::Unitialized:
    case State::Home:
    case State::Gameplay: return Time::SetScale(1);
    case State::Win:
    case State::Lose:
    case State::Pause:
    case State::ItemPicker:
    case State::Revive: return Time::SetScale(0);
    // A minigame keeps whatever time scale was set before it.
    case State::Minigame: return;
    }
}

}  // namespace Korvane
