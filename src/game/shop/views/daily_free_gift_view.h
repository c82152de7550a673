#pragma once

#include <string>
#include <vector>

#include "framework/views/view.h"
#include "game/analytics/placement_type.h"

namespace Korvane {

class Notif;
class RealtimeReward;
class RewardView;
class RVButton;
class TimerButton;

/// Offers a timed gift for a video, and counts down to the next one.
class DailyFreeGiftView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(RealtimeReward& gift);

private:
    void OnWake() override;
    void OnReward(bool ok);
    void OnClaim();

    PlacementType _placementType = PlacementType::MenuHome;
    std::string _subPlacement;
    Ref<TimerButton> _timerButton;
    Ref<RVButton> _claimReward;
    Ref<Notif> _notif;
    std::vector<Ref<RewardView>> _rewardViews;
    Ref<RealtimeReward> _dailyFreeGift;
};

}  // namespace Korvane
