/*
 * Grants the contents of some chests at once, then plays their opening as a routine. `Open` clears
 * what an earlier opening left, claims, spawns the visual and starts one of two routines, which
 * both end in `Close`. The skip button calls `Close` too, while the continue button just sets a
 * flag that the one by one routine waits for.
 */
#include "game/shop/views/chest_opening_popup.h"

#include "engine/data/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/tools/singleton.h"
#include "game/economy/reward_manager.h"
#include "game/economy/views/reward_view.h"
#include "game/shop/chest_so.h"
#include "game/shop/chest_visual.h"

namespace Korvane {

namespace {

constexpr float OpeningSeconds = 0.5f;

}  // namespace

void ChestOpeningPopup::Describe(Fields& f) {
    f("continue", _continue);
    f("skipAll", _skipAll);
    f("chestVisualContainer", _chestVisualContainer);
    f("rewardView", _rewardView);
}

void ChestOpeningPopup::Open(Ref<ChestSO> chest, int amount, OpeningType openingType, Callback onClose) {
    // An earlier routine must stop before its visual is removed, since it works on the same
    // `_visual` and `_amount` that are replaced below.
    _openingAnimRoutine.Stop();
    RemoveVisual();

    Owner().SetActive(true);
    _chestSettings = chest;
    _amount = amount;
    _openningType = openingType;
    _onClose = std::move(onClose);
    _skipAll->Owner().SetActive(false);
    _rewardView->Owner().SetActive(false);

    ClaimRewards();
    _visual = Instantiate(chest->ChestVisualPrefab, _chestVisualContainer);
    _openingAnimRoutine = StartRoutine(_openningType == OpeningType::AllTogether ? OpenAllTogether() : OpenOneByOne());
}

void ChestOpeningPopup::Close() {
    RemoveVisual();
    Owner().SetActive(false);
    if (Count(_rewardsClaimed) > 1) RewardManager::OpenRewardPopup(_rewardsClaimed);
    // Runs last, so that a callback that opens the next chest does not have its popup hidden again
    // by the lines above.
    Call(_onClose);
}

void ChestOpeningPopup::OnWake() {
    _continue->onClick.Add(this, &ChestOpeningPopup::Continue);
    _skipAll->onClick.Add(this, &ChestOpeningPopup::Close);
}

void ChestOpeningPopup::ClaimRewards() {
    RewardList rolled;
    for (int i = 0; i < _amount; ++i) {
        // Each chest is rolled by itself, but all rolls are claimed in one call: 3 chests of 2
        // rewards make one list of 6.
        RewardList opened = _chestSettings->Open();
        std::move(opened.begin(), opened.end(), std::back_inserter(rolled));
    }
    _rewardsClaimed = RewardManager::Claim(rolled);
}

void ChestOpeningPopup::RemoveVisual() {
    if (_visual) _visual->Owner().Destroy();
    _visual = nullptr;
}

Routine ChestOpeningPopup::OpenOneByOne() {
    _skipAll->Owner().SetActive(true);
    for (int i = 0; _amount > 0; ++i, --_amount) {
        // Cleared before the animation and not after it, so a tap during the half second already
        // counts, while one left from the previous chest does not.
        _next = false;
        _visual->Open();
        co_await Seconds(OpeningSeconds);
        // There can be fewer granted rewards than chests. Such a chest opens without a card and
        // still waits for a tap.
        if (i < Count(_rewardsClaimed)) {
            _rewardView->Initialize(_rewardsClaimed[i]);
            _rewardView->Owner().SetActive(true);
        }
        co_await Until([this] { return _next; });
        _rewardView->Owner().SetActive(false);
    }
    _skipAll->Owner().SetActive(false);
    Close();
}

Routine ChestOpeningPopup::OpenAllTogether() {
    _visual->Open();
    co_await Seconds(OpeningSeconds);
    Close();
}

void ChestManager::Describe(Fields& f) { f("popup", _popup); }

void ChestManager::Open(Ref<ChestSO> chest, int amount, OpeningType openingType, Callback onClose) {
    Singleton::Get<ChestManager>()->_popup->Open(chest, amount, openingType, std::move(onClose));
}

void ChestManager::OnWake() { Singleton::Set(this); }

}  // namespace Korvane
