/*
 * Grants rewards in two phases. `AddReward` first lets every reward put itself, or what it stands
 * for, on the pending list; the private `Claim` then empties that list and grants its entries. The
 * static functions forward to the instance that `OnWake` sets as the singleton, so one must have
 * woken before they are called.
 */
#include "game/economy/reward_manager.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"

namespace Korvane {

void RewardManager::Describe(Fields& f) { f("popup", _popup); }

RewardList RewardManager::Claim(const RewardList& rewards) { return Singleton::Get<RewardManager>()->_Claim(rewards); }

RewardList RewardManager::ClaimWithAnim(const std::shared_ptr<Reward>& reward, SceneObject* parent) {
    return Singleton::Get<RewardManager>()->_ClaimWithAnim(*reward, parent);
}

RewardList RewardManager::ClaimWithPopup(const RewardList& rewards) {
    return Singleton::Get<RewardManager>()->_ClaimWithPopup(rewards);
}

void RewardManager::OpenRewardPopup(const RewardList& rewards) { Singleton::Get<RewardManager>()->OpenPopup(rewards); }

void RewardManager::OnWake() { Singleton::Set(this); }

RewardList RewardManager::Claim(SceneObject* parent, bool withAnim) {
    // Taken out first, so that a claim that fails half way leaves nothing for the next one to grant again.
    RewardList granted = std::exchange(Rewards, {});
    // Runs over the local list, so `Rewards` is free during the grants. With animation, a reward's
    // `Anim` follows its own `Claim` and comes before the next reward's grant.
    for (const auto& reward : granted) {
        reward->Claim();
        if (withAnim) reward->Anim(parent);
    }
    return granted;
}

RewardList RewardManager::_Claim(const RewardList& rewards) {
    for (const auto& reward : rewards) reward->AddReward(*this);
    return Claim(nullptr, false);
}

RewardList RewardManager::_ClaimWithAnim(Reward& reward, SceneObject* parent) {
    reward.AddReward(*this);
    return Claim(parent, true);
}

RewardList RewardManager::_ClaimWithPopup(const RewardList& rewards) {
    RewardList granted = _Claim(rewards);
    OpenPopup(granted);
    return granted;
}

// Taken by value: the filter below must not shorten the list that `_ClaimWithPopup` returns to its
// caller.
void RewardManager::OpenPopup(RewardList rewards) {
    std::erase_if(rewards, [](const auto& reward) { return !reward->Displayable(); });
    if (rewards.empty()) return;
    _popup->Open(std::move(rewards));
}

}  // namespace Korvane
