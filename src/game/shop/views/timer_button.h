#pragma once

#include "engine/render/sprite.h"
#include "framework/views/view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

class RealTimer;
class RealtimeEvent;

/// A button that waits for a countdown, and shows the time left meanwhile. Until it has one it does nothing.
class TimerButton : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(RealTimer& timer);

    void OnTimerStarted();
    void OnTimerComplete();

    /// For the result of a purchase or a video that has started the countdown.
    void OnClick(bool ok = true);

    Event<> onTimerStarted;
    Event<> onTimerComplete;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _button;

private:
    bool IsWaiting() const;
    void ShowFace(Sprite sprite);

    Ref<Label> _textTimer;
    Sprite _buttonTimerReady;
    Sprite _buttonTimerUp;
    Ref<RealTimer> _timer;
};

/// A timer button whose click starts the countdown of `realtime`. It looks ready until `OnClick` says otherwise, so
/// that an abandoned video can be tried again.
class RealtimeTimerButton final : public TimerButton {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Ref<RealtimeEvent> _realtime;
};

}  // namespace Korvane
