/*
 * Switches a button between a waiting face, with a countdown text, and a ready face that can be
 * pressed. `Initialize` picks one from the timer's state, and the timer's completion event later
 * brings the ready one. The text is registered with the timer only while the countdown shows, so
 * disabling the view takes it off and enabling puts it back.
 */
#include "game/shop/views/timer_button.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/realtime/realtime_event.h"

namespace Korvane {

void TimerButton::Describe(Fields& f) {
    f("textTimer", _textTimer);
    f("button", _button);
    f("buttonTimerReady", _buttonTimerReady);
    f("buttonTimerUp", _buttonTimerUp);
    f("onTimerStarted", onTimerStarted);
    f("onTimerComplete", onTimerComplete);
}

void TimerButton::Initialize(RealTimer& timer) {
    _timer = timer;
    timer.onComplete.Add(this, &TimerButton::OnTimerComplete);
    // Either branch also raises its event, so a listener added before this call hears the starting
    // state too.
    timer.IsComplete() ? OnTimerComplete() : OnTimerStarted();
}

void TimerButton::OnTimerStarted() {
    _button->SetInteractable(false);
    ShowFace(_buttonTimerUp);
    _textTimer->Owner().SetActive(true);
    _timer->RegisterText(_textTimer);
    onTimerStarted.Raise();
}

void TimerButton::OnTimerComplete() {
    _button->SetInteractable(true);
    ShowFace(_buttonTimerReady);
    _timer->UnregisterText(_textTimer);
    _textTimer->Owner().SetActive(false);
    onTimerComplete.Raise();
}

void TimerButton::OnClick(bool ok) {
    if (ok) OnTimerStarted();
}

void TimerButton::OnEnable() {
    if (IsWaiting()) _timer->RegisterText(_textTimer);
}

void TimerButton::OnDisable() {
    if (IsWaiting()) _timer->UnregisterText(_textTimer);
}

// False before `Initialize`, so a view enabled earlier touches no timer.
bool TimerButton::IsWaiting() const { return _timer && !_timer->IsComplete(); }

void TimerButton::ShowFace(Sprite sprite) {
    // Without a sprite the button keeps the face it has.
    if (sprite) _button->Face()->SetSprite(sprite);
}

void RealtimeTimerButton::Describe(Fields& f) {
    TimerButton::Describe(f);
    f("realtime", _realtime);
}

void RealtimeTimerButton::OnStart() {
    _button->onClick.Add(_realtime.Get(), &RealtimeEvent::StartTimer);
    Initialize(*_realtime->Timer());
}

}  // namespace Korvane
