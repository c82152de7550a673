#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class IAPButton;
class IAPReward;
class RewardView;
class SpecialOffer;

/// The card of a chapter offer. Data must bind its button's result to its reward, which then grants the purchase
/// before the card is given the next chapter.
class SpecialOfferView : public Component {
public:
    void Describe(Fields& f) override;

    virtual void Initialize(SpecialOffer& offer);

protected:
    void OnWake() override;

    Ref<IAPButton> _iapButton;

private:
    void OnPurchase(bool succeed);
    void ShowName();

    Ref<Label> _name;
    Ref<IAPReward> _iapReward;
    Ref<RewardView> _rewardViewPrefab;
    Ref<SceneObject> _viewContainer;
    std::vector<Ref<RewardView>> _views;
    Ref<SpecialOffer> _offer;
};

/// The popup of a track, with its best chapter. It opens by being activated, and a purchase closes it.
class SpecialOfferPopup final : public SpecialOfferView {
public:
    void Describe(Fields& f) override;

    void Initialize(SpecialOffer& offer) override;
    void Close();

    Event<> onClose;

private:
    void OnWake() override;
    void OnPurchaseUpdate(bool succeed);

    Ref<Button> _close;
    Ref<RewardView> _bigrewardViewPrefab;
    Ref<SceneObject> _bigviewContainer;
    std::vector<Ref<RewardView>> _bigViews;
};

}  // namespace Korvane
