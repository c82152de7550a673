#pragma once

#include <string>
#include <vector>

#include "framework/realtime/realtime_event.h"
#include "game/analytics/placement_type.h"
#include "game/economy/reward.h"

namespace Korvane {

class DailyFreeGiftView;

/// Rewards that a video earns whenever their countdown is over. It must be active from the start.
class RealtimeReward : public RealtimeEvent {
public:
    void Describe(Fields& f) override;

    const RewardList& Rewards() const { return _rewards; }

    /// Grants them in the reward popup and restarts the countdown. The caller has checked that it was over.
    void ClaimRewards(PlacementType placement, const std::string& subPlacement, const std::string& placementId);

    Event<> onClaimReward;

protected:
    RewardList _rewards;
};

/// The home screen's gift. Its countdown and the amount of each of its rewards come from the remote configuration.
class DailyFreeGift final : public RealtimeReward {
public:
    void Describe(Fields& f) override;
    void StartTimer() override;

private:
    void OnWake() override;
    void OnStart() override;

    std::vector<Ref<DailyFreeGiftView>> _giftViews;
};

/// The countdown between two gold gifts, as long as the remote configuration says.
class DailyFreeGold final : public RealtimeEvent {
public:
    void StartTimer() override;
};

}  // namespace Korvane
