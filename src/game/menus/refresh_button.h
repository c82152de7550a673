#pragma once

#include "engine/render/sprite.h"
#include "game/economy/views/currency_button.h"

namespace Engine {
class Image;
}

namespace Korvane {

class Refresh;
class RVButton;

/// The two ways to reroll a choice: paying, as often as the player likes, and one video each time that it is shown.
class RefreshButton final : public Component {
public:
    void Describe(Fields& f) override;

    /// The price starts over.
    void Reset();

    Event<> onRefresh;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnRewardClick(bool ok);

    Ref<Refresh> _refresh;
    Ref<RVButton> _rewardButton;
    Ref<SceneObject> _rootRewardButton;
};

/// A buy button whose price lies on a plate that shows whether it can be paid.
class RerollBuyButton final : public CurrencyButton {
public:
    void Describe(Fields& f) override;
    void UpdateBuyState() override;

private:
    Ref<Image> _bgPrice;
    Sprite _canBuy;
    Sprite _cantBuy;
};

}  // namespace Korvane
