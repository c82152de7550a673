#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"
#include "framework/realtime/real_timer.h"

namespace Korvane {

class Minigame;

/// The home screen's daily game, guarded by two wall-clock cooldowns as long as the remote configuration says. A free
/// game comes back that long after the last free game ended; one replay for a video comes back that long after it
/// began, and is offered only while the free game waits. It must be active from the start.
///
/// Each launch makes a fresh instance of one of `minigames`, which lives until `ReturnHome`.
class DailyMinigame final : public Component {
public:
    static constexpr std::string_view RELOAD_KEY = "MINIGAME_RELOAD_TIME";
    static constexpr std::string_view RV_RELOAD_KEY = "MINIGAME_RV_RELOAD_TIME";

    void Describe(Fields& f) override;

    /// The free game's cooldown. None until it has woken.
    Ref<RealTimer> Timer() const { return _timerGameReload.get(); }
    Event<>& onGameReady() { return _timerGameReload->onComplete; }
    Event<>& onRewardReady() { return _timerRvReload->onComplete; }

    bool CanPlayNoRv() const { return _timerGameReload->IsComplete(); }
    bool CanShowRewarded() const { return _timerRvReload->IsComplete() && !_timerGameReload->IsComplete(); }
    bool CanPlay() const { return _timerGameReload->IsComplete() || _timerRvReload->IsComplete(); }

    /// Launches a game when either cooldown is over; it is the free one when the free cooldown is.
    void StartMinigame();
    /// For a video that was watched: starts the replay's cooldown and launches a game.
    void RewardStartMinigame();
    /// Puts the game away and goes home.
    void ReturnHome();
    /// Ends both cooldowns now, with their events.
    void ResetCooldown();

    /// The free cooldown has started.
    Event<> onTimerStarted;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override { Advance(Time::Delta()); }

    void Advance(float seconds);
    void LaunchMinigame(bool isFree);
    void OnMiniGameComplete();

    std::unique_ptr<RealTimer> _timerGameReload;
    std::unique_ptr<RealTimer> _timerRvReload;
    std::vector<Ref<Minigame>> _minigames;
    Ref<Minigame> _minigame;
    /// Whether the game under way was the free one, which alone starts the free cooldown when it ends.
    bool _isFreeGame = false;
};

}  // namespace Korvane
