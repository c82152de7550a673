/*
 * Joins a paid reroll and a video reroll into one onRefresh event, so that listeners needn't tell
 * them apart. The video's button goes away once it has paid out and returns when the component is
 * next enabled.
 */
#include "game/menus/refresh_button.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "game/economy/views/priced_buttons.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void RefreshButton::Describe(Fields& f) {
    f("onRefresh", onRefresh);
    f("refresh", _refresh);
    f("rewardButton", _rewardButton);
    f("rootRewardButton", _rootRewardButton);
}

void RefreshButton::Reset() { _refresh->Reset(); }

void RefreshButton::OnWake() {
    _refresh->onRefresh.Add(this, [this] { onRefresh.Raise(); });
    _rewardButton->onReward.Add(this, &RefreshButton::OnRewardClick);
}

void RefreshButton::OnEnable() {
    _rootRewardButton->SetActive(true);
    _rewardButton->Shown();
}

void RefreshButton::OnRewardClick(bool ok) {
    // A failed video leaves its button in place for another try.
    if (!ok) return;
    // Hidden before the event, because a listener may close and reopen the menu, and OnEnable must
    // have the last word.
    _rootRewardButton->SetActive(false);
    onRefresh.Raise();
}

void RerollBuyButton::Describe(Fields& f) {
    CurrencyButton::Describe(f);
    f("bgPrice", _bgPrice);
    f("canBuy", _canBuy, Required);
    f("cantBuy", _cantBuy, Required);
}

void RerollBuyButton::UpdateBuyState() {
    CurrencyButton::UpdateBuyState();
    _bgPrice->SetSprite(CanBuy() ? _canBuy : _cantBuy);
}

}  // namespace Korvane
