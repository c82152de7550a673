/*
 * Launches the daily game and keeps the two cooldowns that limit it, one for the free game and one
 * for the replay. A launch creates a random minigame, starts it with a completion callback and
 * lets the loader switch the state. Completion starts the free cooldown if the game was free, and
 * `ReturnHome` destroys the instance.
 */
#include "game/daily/daily_minigame.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/claw/minigame.h"
#include "game/menus/loading_bar.h"
#include "game/run/game_state_machine.h"
#include "game/run/remote_config_loader.h"
#include "game/run/view_manager.h"

namespace Korvane {

using State = GameStateMachine::State;

void DailyMinigame::Describe(Fields& f) { f("minigames", _minigames, NotEmpty, Template); }

// The timers are created here, and `CanPlay` and the event accessors use them unchecked, so they
// may be called only after waking.
void DailyMinigame::OnWake() {
    Singleton::Set(this);
    _timerGameReload = std::make_unique<RealTimer>(std::string(RELOAD_KEY));
    _timerRvReload = std::make_unique<RealTimer>(std::string(RV_RELOAD_KEY));
}

// A whole second makes both look at the clock, so that their labels are right from the first frame.
void DailyMinigame::OnEnable() { Advance(1); }

void DailyMinigame::Advance(float seconds) {
    _timerGameReload->Update(seconds);
    _timerRvReload->Update(seconds);
}

void DailyMinigame::StartMinigame() {
    if (CanPlay()) LaunchMinigame(CanPlayNoRv());
}

// Checks no cooldown itself, so `CanShowRewarded` has to be asked beforehand.
void DailyMinigame::RewardStartMinigame() {
    _timerRvReload->Start(RemoteConfigLoader::MinigameSettings().ToTimeSpan());
    LaunchMinigame(false);
}

void DailyMinigame::LaunchMinigame(bool isFree) {
    if (const Ref<PlexaroEvents> events = Singleton::Get<PlexaroEvents>()) events->OnMinigamePlayed();
    _isFreeGame = isFree;
    // Overwrites the last instance, which `ReturnHome` must have destroyed by now, as it can reach
    // only the newest.
    _minigame = Instantiate(_minigames.at(Random::Range(0, Count(_minigames))));
    // Comes before `Begin`, because a minigame may note its starting state here:
    // `PachinkoMinigame` records its currencies.
    _minigame->Initialize();
    _minigame->Begin([this] { OnMiniGameComplete(); });
    Singleton::Get<ViewManager>()->GameLoader->Load(
        [] { Singleton::Get<GameStateMachine>()->SetCurrentState(State::Minigame); });
}

void DailyMinigame::OnMiniGameComplete() {
    // Reading the flag also clears it, so a second completion of the same game cannot restart the
    // cooldown.
    if (!std::exchange(_isFreeGame, false)) return;
    _timerGameReload->Start(RemoteConfigLoader::MinigameSettings().ToTimeSpan());
    onTimerStarted.Raise();
}

void DailyMinigame::ReturnHome() {
    if (_minigame) _minigame->Owner().Destroy();
    // Cleared so that a repeated call finds nothing to destroy and merely sets the home state
    // again.
    _minigame = nullptr;
    Singleton::Get<GameStateMachine>()->SetCurrentState(State::Home);
}

void DailyMinigame::ResetCooldown() {
    _timerGameReload->Complete();
    _timerRvReload->Complete();
}

}  // namespace Korvane
