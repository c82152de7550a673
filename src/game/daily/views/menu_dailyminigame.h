#pragma once

#include "framework/views/view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class DailyMinigame;
class RVButton;

/// The end of a daily game: what it won, the time to the next free game, the way home and, while it is on offer, a
/// replay for a video.
class MenuDailyminigame final : public View {
public:
    void Describe(Fields& f) override;

    void Open(double coins, double gems);
    void GoHome();

private:
    void OnWake() override;
    void OnReward(bool ok);

    Ref<DailyMinigame> _dailyMinigame;
    Ref<Button> _home;
    Ref<Label> _coins;
    Ref<Label> _gems;
    Ref<Label> _timer;
    Ref<RVButton> _reward;
    Ref<SceneObject> _rewardRoot;
};

}  // namespace Korvane
