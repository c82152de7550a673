/*
 * Keeps the chapter reward track and its saved progress. On waking, the behaviour generates the
 * ladder, and the saved states are then laid over it. A claim starts at a `RewardStep`, which
 * grants its reward and calls back into `RewardSteps` to move the current step and save. The
 * ladder and the current step are saved under separate keys.
 */
#include "game/shop/reward_steps.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/json_helper.h"
#include "framework/tools/singleton.h"
#include "game/economy/reward_manager.h"
#include "game/run/game_manager.h"
#include "game/run/saved_count.h"

namespace Korvane {

namespace {

/// Saves from before this key hold the states of another ladder.
constexpr std::string_view SafeKey = "REWARD_STEP_SAFE";
constexpr int SafeMark = 1;

/// Whether the saved states belong to this ladder. A mark of another value is logged and read as absent.
bool HasSafeMark() {
    const std::optional<int> mark = Prefs::FindInt(SafeKey);
    if (mark && *mark != SafeMark) Log::Warning("the saved value {} holds {}, which is no mark", SafeKey, *mark);
    return mark == SafeMark;
}

}  // namespace

void RewardStep::ChangeState(RewardState state) {
    // Claimed is final, and setting the same state again is silent, so the event marks real
    // changes only.
    if (State == RewardState::Claimed || State == state) return;
    State = state;
    onStateChanged.Raise(state);
}

void RewardStep::Claim(SceneObject* parent) {
    if (State != RewardState::Unlocked) return;
    // The state changes before the reward is granted, so a second call finds the step claimed and
    // grants nothing.
    ChangeState(RewardState::Claimed);
    RewardManager::ClaimWithAnim(Reward, parent);
    _handler.Claim();
}

void RewardSteps::Describe(Fields& f) {
    f("steps", _steps);
    f("stepsLoop", _stepsLoop, NotEmpty);
    f("behaviour", _behaviour);
    f("onRewardStepIncrease", onRewardStepIncrease);
}

void RewardSteps::SetStep(int step) {
    _currentStep = step;
    Prefs::SetInt(STEP_SAVE, step);
}

void RewardSteps::Claim() {
    // Steps may be claimed out of order. With three steps, claiming index 1 first leaves the
    // current step at 0; claiming index 0 then moves it past both to 2. It stops at the last step,
    // even when that is claimed.
    while (_currentStep + 1 < Count(Rewards) && Rewards[_currentStep]->State == RewardState::Claimed) {
        SetStep(_currentStep + 1);
    }
    Save();
    onRewardStepIncrease.Raise(_currentStep);
}

void RewardSteps::Unlock(int step) {
    if (step >= 0 && step < Count(Rewards)) Rewards[step]->ChangeState(RewardState::Unlocked);
    Save();
}

void RewardSteps::Save() const {
    std::vector<int> states;
    for (const auto& step : Rewards) states.push_back(static_cast<int>(step->State));
    Prefs::SetString(CLAIM_SAVE, JsonHelper::ToJson(states));
}

void RewardSteps::OnWake() {
    // The mark must be read before the next line writes it, or old states would never be dropped.
    // A first launch has none to drop.
    const bool drop = !Singleton::Get<GameManager>()->IsFirstLaunch() && !HasSafeMark();
    Prefs::SetInt(SafeKey, SafeMark);

    _behaviour->Initialize(*this);
    Rewards = _behaviour->GenerateSteps({_steps, _stepsLoop});
    // The saved step is kept inside the ladder: 7 becomes 4 in a ladder of five, and an empty
    // ladder gives 0.
    SetStep(std::min(SavedCount(STEP_SAVE), std::max(Count(Rewards) - 1, 0)));

    const std::string saved = Prefs::GetString(CLAIM_SAVE);
    // Without usable states, the freshly generated ones are saved in their place.
    drop || saved.empty() ? Save() : Restore(saved);
}

void RewardSteps::Restore(std::string_view saved) {
    const std::vector<int> states = JsonHelper::FromJson<int>(saved);
    // The lists may differ in length: surplus saved states are ignored, and steps without one keep
    // their generated state.
    for (int i = 0; i < std::min(Count(states), Count(Rewards)); ++i) {
        const auto state = static_cast<RewardState>(states[i]);
        if (state == RewardState::Unlocked || state == RewardState::Claimed) {
            Rewards[i]->ChangeState(state);
        } else if (state != RewardState::Locked) {
            Log::Warning("the saved value {} holds the unknown state {}", CLAIM_SAVE, states[i]);
        }
        // A saved lock is passed over: the game may have closed between earning the step and unlocking it.
    }
}

}  // namespace Korvane
