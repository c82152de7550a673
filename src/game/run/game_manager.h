#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

/// Starts, resumes, revives and ends runs, and sets the time scale of each game state.
///
/// The very first launch starts level 0 from its start step, which later start steps are too late to hear about.
class GameManager final : public Component {
public:
    static constexpr std::string_view IS_FIRST_LAUNCH = "IS_MOXA_FIRST_LAUNCH";

    void StartNewGame(int level);
    void StartNewGameNoLoading(int level);

    /// Plays the saved room again from its beginning.
    void ResumeGame();
    void ResumeGameNoLoading();

    void ReturnToHome();

    /// Gives up the run.
    void ExitGame();

    /// Leaves the run for a new one of the current level, without passing through home.
    void NextGame();

    void Revive();

    /// True until the game has once been paused or closed in order.
    bool IsFirstLaunch() const;
    void SetIsFirstLaunch(bool value);

    /// True while a run is being taken down.
    bool IsReturningHome = false;

    Event<> onNewGame;
    Event<> onResumeGame;
    Event<> onReturnToHome;
    Event<> onExitGame;
    Event<> onRevive;

    /// Frames a second at home once nobody has touched the screen for `SecondsToIdle`; any input brings the full rate
    /// back. A screen that only idles needs no more, and drawing costs the battery.
    static constexpr int IdleFrameRate = 10;
    static constexpr float SecondsToIdle = 5;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override { SetIsFirstLaunch(false); }
    void OnApplicationPause(bool paused) override;
    void OnUpdate() override;

    void LeaveRun();
    void OnGameStateChanged();

    float _idleSeconds = 0;
};

}  // namespace Korvane
