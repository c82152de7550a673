/*
 * Works out what a run has earned, deals it out as cards and may then offer more for a video.
 * Display stops the earlier routines and starts DisplayFirst, which brings in the offer only after
 * the cards. A watched video leads to MultiplyRewards, which claims the extra and deals it as
 * further cards. _rewards holds what has been listed and is the base for multiplying.
 */
#include "game/menus/end_screen_reward.h"

#include "engine/data/fields.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/tools/singleton.h"
#include "framework/views/pooled_views.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_reward.h"
#include "game/economy/currency_so.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/reward_view.h"
#include "game/hud/transitions.h"
#include "game/run/level_manager.h"
#include "game/run/remote_config_loader.h"
#include "game/shop/rv_button.h"

namespace Korvane {

namespace {

constexpr float CardStartScale = 0.25f;
constexpr float CardSeconds = 0.5f;
constexpr float OfferFadeSeconds = 0.25f;

float OfferedMultiplier() { return RemoteConfigLoader::WinRewardMultiplier().Value; }

}  // namespace

RewardList EarningsOfRun() {
    RewardList earnings = Singleton::Get<LevelManager>()->Rewards;
    for (const Ref<CurrencySO>& currency : Singleton::Get<CurrencyManager>()->Currencies()) {
        // The level's own rewards are in the gain already, and listed above it: each payment shows once.
        double gain = currency->RecordAmount();
        // With a recorded gain of 150 and a level payment of 100 in the same currency, 50 is left
        // for an entry of its own; a gain of 100 leaves 0 and adds none.
        for (const std::shared_ptr<Reward>& reward : Singleton::Get<LevelManager>()->Rewards) {
            if (const auto* paid = dynamic_cast<const CurrencyReward*>(reward.get());
                paid && paid->Currency == currency)
                gain -= paid->Amount();
        }
        if (gain > 0) earnings.push_back(std::make_shared<CurrencyReward>(currency, gain));
    }
    return earnings;
}

void EndScreenReward::Describe(Fields& f) {
    f("scrollRect", _scrollRect);
    f("rewardViewPrefab", _rewardViewPrefab, Template);
    f("delay", _delay, NonNegative);
    f("animSpeed", _animSpeed, NonNegative);
    f("doubleRewardRoot", _doubleRewardRoot);
    f("rewardText", _rewardText);
    f("doubleReward", _doubleReward);
}

void EndScreenReward::Display(RewardList rewards) {
    // A routine still dealing would go on adding cards after the clearing below.
    StopAllRoutines();
    ClearRewards();
    // Must follow ClearRewards, which empties this list.
    _rewards = rewards;
    StartRoutine(DisplayFirst(std::move(rewards)));
}

void EndScreenReward::ClearRewards() {
    DespawnAll(_views);
    _rewards.clear();
}

void EndScreenReward::MultiplyRewards(float multiplier) {
    RewardList clones;
    for (const std::shared_ptr<Reward>& reward : _rewards) {
        // The amount is set on a clone, so the rewards already listed keep theirs.
        clones.emplace_back(reward->Clone())->SetAmount(reward->Amount() * multiplier);
    }
    const RewardList claimed = RewardManager::Claim(clones);
    StartRoutine(DealCards(claimed));
    // What was claimed now counts as shown, so a further call would multiply it too.
    _rewards.insert(_rewards.end(), claimed.begin(), claimed.end());
}

void EndScreenReward::OnWake() { _doubleReward->onReward.Add(this, &EndScreenReward::OnDoubleRewardWatched); }

void EndScreenReward::OnDoubleRewardWatched(bool ok) {
    if (!ok) return;
    HideOffer();
    // The earnings are paid already, so only the difference is granted: an offer of 3 times adds 2
    // times each amount.
    MultiplyRewards(OfferedMultiplier() - 1);
}

Routine EndScreenReward::DisplayFirst(RewardList rewards) {
    HideOffer();
    _scrollRect->SetVerticalPosition(0);
    _rewardText->SetText(Translate("double_your_rewards", OfferedMultiplier()));
    co_await RealSeconds(_delay);
    co_await DealCards(rewards);

    // A multiplier of 1 would grant nothing more, and one below would take earnings away.
    if (rewards.empty() || OfferedMultiplier() <= 1) co_return;
    co_await Fade(*_doubleRewardRoot, 1, OfferFadeSeconds);
    // Comes after the fade has ended, so the offer can't be taken while it is still appearing.
    _doubleRewardRoot->interactable = true;
    _doubleReward->Shown();
}

// The list is taken by value because the routine outlives its caller: MultiplyRewards returns, and
// its local list goes, while cards are still being dealt.
Routine EndScreenReward::DealCards(RewardList rewards) {
    for (const std::shared_ptr<Reward>& reward : rewards) {
        const Ref<RewardView> card = _views.emplace_back(Pool::Spawn(_rewardViewPrefab, &_scrollRect->Content()));
        card->Initialize(reward);
        ScaleIn(card->Owner(), CardStartScale, CardSeconds);
        // Splits the time over the batch: at 0.5 seconds, five cards come 0.1 apart. An empty list
        // never reaches this division.
        co_await RealSeconds(_animSpeed / static_cast<float>(rewards.size()));
    }
}

void EndScreenReward::HideOffer() {
    CutOut(*_doubleRewardRoot);
    _doubleRewardRoot->interactable = false;
}

}  // namespace Korvane
