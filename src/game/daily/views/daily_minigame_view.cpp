/*
 * Keeps the home screen's daily game entry in step with DailyMinigame, which holds the state and
 * decides what may be played. Enabling the view or a reloaded game redraws everything, while a
 * started timer refreshes just the video offer. A tap starts the free game or goes through a
 * rewarded video first.
 */
#include "game/daily/views/daily_minigame_view.h"

#include "engine/data/fields.h"
#include "engine/localization/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/widgets/notif.h"
#include "game/daily/daily_minigame.h"
#include "services/provider.h"

namespace Korvane {

void DailyMinigameView::Describe(Fields& f) {
    f("dailyMinigame", _dailyMinigame);
    f("timer", _timer);
    f("play", _play);
    f("reward", _reward);
    f("notif", _notif);
}

void DailyMinigameView::OnWake() {
    _dailyMinigame->onTimerStarted.Add(this, &DailyMinigameView::UpdateRewarded);
    _dailyMinigame->onRewardReady().Add(this, &DailyMinigameView::OnRewardReady);
    _dailyMinigame->onGameReady().Add(this, &DailyMinigameView::OnGameReloaded);
    _play->onClick.Add(this, &DailyMinigameView::OnClickPlay);
}

void DailyMinigameView::UpdateView() {
    UpdateRewarded();
    const bool canPlay = _dailyMinigame->CanPlay();
    _play->SetInteractable(canPlay);
    if (canPlay) {
        // The timer must let go of the label first, or it could write the countdown over the fixed
        // text.
        _dailyMinigame->Timer()->UnregisterText(_timer);
        _timer->SetText(Translate("play_now"));
        _notif->Notify();
    } else {
        _dailyMinigame->Timer()->RegisterText(_timer);
        _notif->Hide();
    }
}

void DailyMinigameView::UpdateRewarded() {
    const bool canShow = _dailyMinigame->CanShowRewarded();
    _reward->SetActive(canShow);
    // Each call made while the offer stands reports the button as shown once more, so extra calls
    // change the analytics.
    if (canShow) Services::Sdk().Report(Services::Analytics::VideoButtonShown{std::string(REWARD_TYPE)});
}

void DailyMinigameView::OnClickPlay() {
    // A free game goes first; the video is asked for only when none is left.
    if (_dailyMinigame->CanPlayNoRv()) return _dailyMinigame->StartMinigame();
    if (!_dailyMinigame->CanShowRewarded()) return;
    // The video ends later, so the callback holds a Ref and tests it before using the view.
    Services::Sdk().ShowRewardedVideo(std::string(REWARD_TYPE), [self = Ref<DailyMinigameView>(this)](bool ok) {
        if (self) self->OnReward(ok);
    });
}

void DailyMinigameView::OnReward(bool ok) {
    if (!ok) return;
    _reward->SetActive(false);
    _dailyMinigame->RewardStartMinigame();
}

void DailyMinigameView::OnRewardReady() {
    _play->SetInteractable(_dailyMinigame->CanPlay());
    UpdateRewarded();
    _notif->Notify();
}

}  // namespace Korvane
