#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/analytics/placement_type.h"
#include "game/economy/purchase_status.h"
#include "game/economy/reward.h"

namespace Korvane {

class CurrencyButton;
class IAPButton;
class IAPSettings;
class PlexaroEvents;
class RVButton;
class RewardView;

/// Shows a list of rewards, and grants and reports them once they are paid for.
///
/// Data binds the button's result to it: `onReward: . ShopReward.OnPurchaseUpdate`.
class ShopReward : public Component {
public:
    void Describe(Fields& f) override;

    void Initialize(RewardList rewards);
    void Initialize(RewardList rewards, std::vector<Ref<RewardView>> views);

    void OnPurchaseUpdate(bool succeed);
    void Claim();
    void SetSubplacement(const std::string& subPlacement) { _subPlacement = subPlacement; }

protected:
    void OnWake() override { RefreshViews(); }

    /// `rewards` are those that were really granted.
    virtual void SendEvent(PlexaroEvents& events, const RewardList& rewards) const = 0;

    PlacementType _placement = PlacementType::MenuHome;
    std::string _subPlacement;

private:
    void RefreshViews();

    RewardList _rewards;
    std::vector<Ref<RewardView>> _views;
};

/// Rewards for money. Given `settings`, it takes its rewards from them and sets its button up.
class IAPReward final : public ShopReward {
public:
    void Describe(Fields& f) override;

    Event<bool>& onBought();

private:
    void OnStart() override;
    void SendEvent(PlexaroEvents& events, const RewardList& rewards) const override;

    Ref<IAPSettings> _settings;
    Ref<IAPButton> _iapButton;
};

/// Rewards for currency. It listens to its button by itself, and needs no binding.
class PaidReward final : public ShopReward {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnBuy(PurchaseStatus status) { OnPurchaseUpdate(status == PurchaseStatus::Succeed); }
    void SendEvent(PlexaroEvents& events, const RewardList& rewards) const override;

    Ref<CurrencyButton> _currencyButton;
};

/// Rewards for a video.
class RvReward final : public ShopReward {
public:
    void Describe(Fields& f) override;

private:
    void SendEvent(PlexaroEvents& events, const RewardList& rewards) const override;

    Ref<RVButton> _rvButton;
};

}  // namespace Korvane
