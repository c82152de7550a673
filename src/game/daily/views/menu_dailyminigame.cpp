/*
 * Shows the winnings of a finished daily game and leads on to the home screen or a replay. Open
 * fills the labels and ties the timer label to the countdown, and GoHome undoes that tie, so both
 * ways out pass through it.
 */
#include "game/daily/views/menu_dailyminigame.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"
#include "game/daily/daily_minigame.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void MenuDailyminigame::Describe(Fields& f) {
    f("dailyMinigame", _dailyMinigame);
    f("home", _home);
    f("coins", _coins);
    f("gems", _gems);
    f("timer", _timer);
    f("reward", _reward);
    f("rewardRoot", _rewardRoot);
}

void MenuDailyminigame::OnWake() {
    _home->onClick.Add(this, &MenuDailyminigame::GoHome);
    _reward->onReward.Add(this, &MenuDailyminigame::OnReward);
}

void MenuDailyminigame::Open(double coins, double gems) {
    SetActive(true);
    const bool canReplay = _dailyMinigame->CanShowRewarded();
    _rewardRoot->SetActive(canReplay);
    // Only a button that is really on offer is told that it was shown.
    if (canReplay) _reward->Shown();
    _dailyMinigame->Timer()->RegisterText(_timer);
    _coins->SetText(DigitExtension::Format(coins));
    _gems->SetText(DigitExtension::Format(gems));
}

void MenuDailyminigame::GoHome() {
    _dailyMinigame->Timer()->UnregisterText(_timer);
    SetActive(false);
    _dailyMinigame->ReturnHome();
}

void MenuDailyminigame::OnReward(bool ok) {
    if (!ok) return;
    // The menu closes and returns home before the replay starts; in the other order, ReturnHome
    // would run on the new game. A failed video leaves the menu open.
    GoHome();
    _dailyMinigame->RewardStartMinigame();
}

}  // namespace Korvane
