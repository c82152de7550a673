#pragma once

#include <string_view>

#include "framework/views/view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class DailyMinigame;
class Notif;

/// The home screen's way into the daily game: "play now" while a game is to be had, else the time to the next free
/// one. While only the replay is left, `reward` says that it takes a video.
class DailyMinigameView final : public View {
public:
    static constexpr std::string_view REWARD_TYPE = "minigame";

    void Describe(Fields& f) override;

    void UpdateView();
    void UpdateRewarded();
    void OnClickPlay();

private:
    void OnWake() override;
    void OnEnable() override { UpdateView(); }

    void OnReward(bool ok);
    void OnGameReloaded() { UpdateView(); }
    void OnRewardReady();

    Ref<DailyMinigame> _dailyMinigame;
    Ref<Label> _timer;
    Ref<Button> _play;
    Ref<SceneObject> _reward;
    Ref<Notif> _notif;
};

}  // namespace Korvane
