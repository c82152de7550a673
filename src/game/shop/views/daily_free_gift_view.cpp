/*
 * Ties a timed gift to a video button, a countdown and a badge. A watched video asks the gift to
 * pay out, and the gift's own `onClaimReward` event, not the video's answer, then restarts the
 * countdown button and hides the badge.
 */
#include "game/shop/views/daily_free_gift_view.h"

#include "engine/data/fields.h"
#include "framework/widgets/notif.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/realtime_reward.h"
#include "game/shop/rv_button.h"
#include "game/shop/views/timer_button.h"

namespace Korvane {

void DailyFreeGiftView::Describe(Fields& f) {
    f("placementType", _placementType);
    f("subPlacement", _subPlacement);
    f("timerButton", _timerButton);
    f("claimReward", _claimReward);
    f("notif", _notif, Optional);
    f("rewardViews", _rewardViews);
}

void DailyFreeGiftView::Initialize(RealtimeReward& gift) {
    _dailyFreeGift = gift;
    RealTimer& timer = *gift.Timer();
    gift.onClaimReward.Add(this, &DailyFreeGiftView::OnClaim);
    _timerButton->Initialize(timer);
    if (timer.IsComplete()) _claimReward->Shown();

    if (_notif) {
        // The event covers a timer that runs out later, and the test below covers one that had run
        // out before this view began to listen.
        timer.onComplete.Add(_notif.Get(), &Notif::Notify);
        if (timer.IsComplete()) _notif->Notify();
    }
    // Stops at the shorter list, so spare views or spare rewards are left alone.
    for (int i = 0; i < std::min(Count(_rewardViews), Count(gift.Rewards())); ++i) {
        _rewardViews[i]->Initialize(gift.Rewards()[i]);
    }
}

void DailyFreeGiftView::OnWake() { _claimReward->onReward.Add(this, &DailyFreeGiftView::OnReward); }

void DailyFreeGiftView::OnReward(bool ok) {
    if (ok) _dailyFreeGift->ClaimRewards(_placementType, _subPlacement, _claimReward->RewardType());
}

void DailyFreeGiftView::OnClaim() {
    _timerButton->OnTimerStarted();
    if (_notif) _notif->Hide();
}

}  // namespace Korvane
