/*
 * Runs a shop offer from payment to report. A button's result reaches `OnPurchaseUpdate`, success
 * leads to `Claim`, and the list that was granted goes to the subclass's `SendEvent`. Each
 * subclass adds what its kind of payment knows: a product id, the prices or the name of the
 * video's placement.
 */
#include "game/shop/shop_reward.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/analytics/plexaro_events.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/currency_button.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/iap_button.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void ShopReward::Describe(Fields& f) {
    f("placement", _placement);
    f("subPlacement", _subPlacement);
    f("rewards", _rewards);
    f("views", _views);
}

void ShopReward::Initialize(RewardList rewards) {
    _rewards = std::move(rewards);
    RefreshViews();
}

void ShopReward::Initialize(RewardList rewards, std::vector<Ref<RewardView>> views) {
    // The views go in first, because the other overload ends by filling them.
    _views = std::move(views);
    Initialize(std::move(rewards));
}

void ShopReward::OnPurchaseUpdate(bool succeed) {
    if (succeed) Claim();
}

void ShopReward::Claim() {
    const RewardList granted = RewardManager::ClaimWithPopup(_rewards);
    // With no events object registered, the rewards are still granted and just the report is left
    // out.
    if (const auto events = Singleton::Get<PlexaroEvents>()) SendEvent(*events, granted);
}

void ShopReward::RefreshViews() {
    // Pairs rewards and views by index up to the shorter list. With 3 rewards and 2 views the
    // third reward has no view, yet `Claim` still grants it.
    for (size_t i = 0; i < std::min(_rewards.size(), _views.size()); ++i) _views[i]->Initialize(_rewards[i]);
}

void IAPReward::Describe(Fields& f) {
    ShopReward::Describe(f);
    f("settings", _settings, Optional);
    f("iapButton", _iapButton);
}

Event<bool>& IAPReward::onBought() { return _iapButton->onPurchaseUpdate; }

void IAPReward::OnStart() {
    // Without settings the rewards and the button stay as data or a caller set them.
    if (!_settings) return;
    Initialize(_settings->Rewards);
    _iapButton->Initialize(_settings);
}

void IAPReward::SendEvent(PlexaroEvents& events, const RewardList& rewards) const {
    events.InIapTransaction(_placement, _subPlacement, _iapButton->ProductId(), rewards);
}

void PaidReward::Describe(Fields& f) {
    ShopReward::Describe(f);
    f("currencyButton", _currencyButton);
}

void PaidReward::OnWake() {
    ShopReward::OnWake();
    _currencyButton->onBuy.Add(this, &PaidReward::OnBuy);
}

void PaidReward::SendEvent(PlexaroEvents& events, const RewardList& rewards) const {
    events.PaidInTransaction(_placement, _subPlacement, _currencyButton->Prices, rewards);
}

void RvReward::Describe(Fields& f) {
    ShopReward::Describe(f);
    f("rvButton", _rvButton);
}

void RvReward::SendEvent(PlexaroEvents& events, const RewardList& rewards) const {
    events.InRvTransaction(_placement, _subPlacement, _rvButton->RewardType(), rewards);
}

}  // namespace Korvane
