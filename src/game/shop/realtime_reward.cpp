/*
 * Grants timed gifts and restarts their countdowns. `ClaimRewards` grants, reports and then calls
 * the virtual `StartTimer`, where the daily gift and the gold gift each read their own length from
 * the remote configuration.
 */
#include "game/shop/realtime_reward.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/economy/reward_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/views/daily_free_gift_view.h"

namespace Korvane {

void RealtimeReward::Describe(Fields& f) {
    RealtimeEvent::Describe(f);
    f("rewards", _rewards, NotEmpty);
    f("onClaimReward", onClaimReward);
}

void RealtimeReward::ClaimRewards(PlacementType placement, const std::string& subPlacement,
                                  const std::string& placementId) {
    const RewardList granted = RewardManager::ClaimWithPopup(_rewards);
    // Analytics is optional here, and it gets the list that was actually granted rather than
    // `_rewards`.
    if (const auto events = Singleton::Get<PlexaroEvents>()) {
        events->InRvTransaction(placement, subPlacement, placementId, granted);
    }
    // The countdown is running again before listeners are told, so they see the new state.
    StartTimer();
    onClaimReward.Raise();
}

void DailyFreeGift::Describe(Fields& f) {
    RealtimeReward::Describe(f);
    f("giftViews", _giftViews);
}

void DailyFreeGift::StartTimer() { Timer()->Start(RemoteConfigLoader::DailyFreeGift().ToTimeSpan()); }

void DailyFreeGift::OnWake() {
    RealtimeReward::OnWake();
    for (std::shared_ptr<Reward>& reward : _rewards) {
        // The pointers are shared, so setting the amount without a clone would change the reward
        // for every other holder too.
        reward = reward->Clone();
        reward->SetAmount(RemoteConfigLoader::DailyFreeGift().Amount);
    }
}

void DailyFreeGift::OnStart() {
    for (const Ref<DailyFreeGiftView>& view : _giftViews) view->Initialize(*this);
}

void DailyFreeGold::StartTimer() { Timer()->Start(RemoteConfigLoader::GoldGift().ToTimeSpan()); }

}  // namespace Korvane
