#pragma once

#include "engine/scene/component.h"
#include "game/economy/reward.h"

namespace Korvane {

template <class T>
class PopupOf;

/// The one way in which rewards are granted: each expands into what it stands for, and those are claimed in order.
///
/// Every claim returns what was really granted. Popups and animations only show what the player already has.
class RewardManager final : public Component {
public:
    void Describe(Fields& f) override;

    static RewardList Claim(const RewardList& rewards);
    static RewardList ClaimWithAnim(const std::shared_ptr<Reward>& reward, SceneObject* parent);
    static RewardList ClaimWithPopup(const RewardList& rewards);

    /// Shows the displayable ones of rewards already claimed, if there are any.
    static void OpenRewardPopup(const RewardList& rewards);

    /// What the claim under way will grant; empty between claims.
    RewardList Rewards;

private:
    void OnWake() override;

    RewardList Claim(SceneObject* parent, bool withAnim);
    RewardList _Claim(const RewardList& rewards);
    RewardList _ClaimWithAnim(Reward& reward, SceneObject* parent);
    RewardList _ClaimWithPopup(const RewardList& rewards);
    void OpenPopup(RewardList rewards);

    Ref<PopupOf<RewardList>> _popup;
};

}  // namespace Korvane
