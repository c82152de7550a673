/*
 * Runs a revive offer as two parallel clocks: a tween that empties the bar and a routine that
 * counts the number down each second. Pressing either button stops both; a failed video starts
 * them again, and a finished count moves the linked view on.
 */
#include "game/menus/menu_revive.h"

#include "engine/core/strings.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "framework/views/view_linker.h"
#include "game/run/game_manager.h"
#include "game/run/mox_singleplayer.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void MenuRevive::Describe(Fields& f) {
    f("linkedView", _linkedView);
    f("noThanks", _noThanks);
    f("counterFillbar", _counterFillbar);
    f("revive", _revive);
    f("counterText", _counterText);
    f("counter", _counter, Required);
    f("delay", _delay, NonNegative);
    f("onTick", onTick);
}

// Bar and number run apart from each other, so both have to be stopped. Value keeps the last whole
// step.
void MenuRevive::PauseCounter() {
    _tweenFill.Kill();
    StopAllRoutines();
}

void MenuRevive::Revive(bool ok) {
    if (ok) return Singleton::Get<GameManager>()->Revive();
    // Stops whatever still runs, so that two countdowns never take seconds off the same counter.
    // The new one skips the delay.
    PauseCounter();
    StartRoutine(CountDown());
}

void MenuRevive::OnStart() {
    _revive->Button->onClick.Add(this, &MenuRevive::PauseCounter);
    _noThanks->onClick.Add(this, &MenuRevive::PauseCounter);
    _revive->onReward.Add(this, &MenuRevive::Revive);
    _counter.onComplete = [this] { _linkedView->Next(); };
}

void MenuRevive::OnEnable() {
    if (!Singleton::Get<MoxSingleplayer>()->CanRevive()) return _linkedView->Next();
    _revive->Shown();
    _counterFillbar->SetFillAmount(1);
    _counter.Start();
    _counterText->SetText(ToString(_counter.Value));
    StartRoutine(CountDownAfterDelay());
}

Routine MenuRevive::CountDownAfterDelay() {
    co_await RealSeconds(_delay);
    co_await CountDown();
}

Routine MenuRevive::CountDown() {
    // The bar empties from where it stands over the seconds left, evenly, to end together with the
    // number.
    _tweenFill = Tweens::To(*_counterFillbar, &Image::FillAmount, &Image::SetFillAmount, 0, _counter.Value)
                     .SetEase(Ease::Linear)
                     .OnRealTime();
    while (!_counter.IsComplete()) {
        Tweens::PunchScale(_counterText->Owner(), 0.4f, 0.5f, 1).OnRealTime();
        _counterText->SetText(ToString(_counter.Value));
        onTick.Raise();
        co_await RealSeconds(1);
        // Only a full second counts: paused 0.6 seconds into the 3, the countdown resumes at 3.
        _counter.Update(1);
    }
}

}  // namespace Korvane
