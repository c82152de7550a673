#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "game/economy/reward.h"

namespace Engine {
class Button;
}

namespace Korvane {

class ChestSO;
class ChestVisual;
class RewardView;

/// `AllTogether` shows no card and leaves the telling to the reward popup, so it suits only chests that always give
/// several rewards.
enum class OpeningType { OneByOne, AllTogether };
ENUM_NAMES(OpeningType, OneByOne, AllTogether);

/// Plays the opening of chests, on game time. Everything is granted before it shows, so leaving early loses nothing.
class ChestOpeningPopup final : public Component {
public:
    void Describe(Fields& f) override;

    void Open(Ref<ChestSO> chest, int amount, OpeningType openingType, Callback onClose);
    void Continue() { _next = true; }

    /// More than one reward is then listed in the reward popup.
    void Close();

private:
    void OnWake() override;

    void ClaimRewards();
    void RemoveVisual();
    Routine OpenOneByOne();
    Routine OpenAllTogether();

    Callback _onClose;
    Ref<Button> _continue;
    bool _next = false;
    Ref<Button> _skipAll;
    Ref<SceneObject> _chestVisualContainer;
    Ref<RewardView> _rewardView;
    Ref<ChestSO> _chestSettings;
    Ref<ChestVisual> _visual;
    /// The chests left to show.
    int _amount = 0;
    OpeningType _openningType = OpeningType::OneByOne;
    RoutineHandle _openingAnimRoutine;
    RewardList _rewardsClaimed;
};

/// The way by which anything reaches the one chest opening popup.
class ChestManager final : public Component {
public:
    void Describe(Fields& f) override;

    static void Open(Ref<ChestSO> chest, int amount, OpeningType openingType, Callback onClose = {});

private:
    void OnWake() override;

    Ref<ChestOpeningPopup> _popup;
};

}  // namespace Korvane
