#pragma once

#include <functional>
#include <vector>

#include "framework/views/popup.h"

namespace Engine {
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class IAPButton;
class IAPReward;
class Offer;
class RewardView;

/// The card of a family's offer. It grants a purchase by itself, so data must not bind its `Reward` to its `Button`.
class OfferView : public Component {
public:
    void Describe(Fields& f) override;

    virtual void Initialize(Ref<Offer> offer);
    void InitializeRewards(const Offer& offer);
    void AddTapListener(std::function<void(Ref<Offer>)> listener);

    Ref<IAPButton> Button;
    Ref<IAPReward> Reward;
    /// None inside a popup.
    Ref<Engine::Button> Tap;

private:
    void OnWake() override;
    void OnPurchase(bool succeed);
    void OnLocalizationChanged();

    Ref<Label> _name;
    Ref<RewardView> _rewardView;
    Ref<SceneObject> _rewardContainer;
    std::vector<Ref<RewardView>> _rewardViews;
    Ref<Offer> _offer;
};

/// One offer, with a list of what it holds. A purchase closes it.
class OfferPopup final : public PopupOf<Ref<Offer>> {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void Initialize(const Ref<Offer>& offer) override;
    void InitializeRewardViews(const Offer& offer);
    void OnPurchase(bool succeed);

    Ref<OfferView> _view;
    Ref<RewardView> _viewPrefab;
    Ref<ScrollView> _rewards;
    std::vector<Ref<RewardView>> _rewardViews;
};

}  // namespace Korvane
