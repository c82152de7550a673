#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/tools/buffers.h"
#include "game/economy/reward.h"

namespace Korvane {

class RewardSteps;

/// Saved by number.
enum class RewardState { Locked, Unlocked, Claimed };

/// One rung of the reward track, which owns it. Once claimed it stays so.
class RewardStep final : public Object {
public:
    RewardStep(RewardSteps& handler, std::shared_ptr<Korvane::Reward> reward, RewardState state,
               std::string description)
        : State(state), Reward(std::move(reward)), Description(std::move(description)), _handler(handler) {}

    void ChangeState(RewardState state);

    /// Does nothing unless it is unlocked. The reward's animation starts from `parent`.
    void Claim(SceneObject* parent);

    RewardState State;
    std::shared_ptr<Korvane::Reward> Reward;
    std::string Description;
    Event<RewardState> onStateChanged;

private:
    RewardSteps& _handler;
};

using RewardLadder = std::vector<std::unique_ptr<RewardStep>>;

/// The rule that builds a reward track and unlocks its steps.
class IRewardStepBehaviour : public Record {
public:
    /// The steps, unlocked as far as the player's progress earns them. `Initialize` comes first.
    virtual RewardLadder GenerateSteps(const SequentialBuffer<std::shared_ptr<Reward>>& rewards) = 0;
    virtual void Initialize(RewardSteps& track) = 0;
};

/// The chapter reward track: `steps`, and then `stepsLoop` again and again. It must be active from the start.
class RewardSteps final : public Component {
public:
    static constexpr std::string_view STEP_SAVE = "REWARD_CURRENT_STEP";
    static constexpr std::string_view CLAIM_SAVE = "REWARDS_CLAIMED";

    void Describe(Fields& f) override;

    /// The first step that has not been claimed, or else the last one.
    int Step() const { return _currentStep; }
    void SetStep(int step);

    /// A step calls this once it has been claimed.
    void Claim();

    /// A step outside the ladder is ignored.
    void Unlock(int step);
    void Save() const;

    RewardLadder Rewards;
    /// Carries the current step, after each claim.
    Event<int> onRewardStepIncrease;

private:
    void OnWake() override;
    void Restore(std::string_view saved);

    RewardList _steps;
    RewardList _stepsLoop;
    std::unique_ptr<IRewardStepBehaviour> _behaviour;
    int _currentStep = 0;
};

}  // namespace Korvane
