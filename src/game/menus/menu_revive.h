#pragma once

#include "engine/tweens/tween.h"
#include "framework/tools/timer.h"
#include "framework/views/view.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class LinkedView;
class RVButton;

/// Offers a revive for a video while `counter` runs down, on real time. It leads on at once when the run has none left.
class MenuRevive final : public View {
public:
    void Describe(Fields& f) override;

    /// Holds the countdown where it is, also one that has yet to begin.
    void PauseCounter();

    /// The end of the video. Without `ok` the countdown goes on.
    void Revive(bool ok);

    /// The countdown shows a new number.
    Event<> onTick;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { PauseCounter(); }

    Routine CountDownAfterDelay();
    Routine CountDown();

    Ref<LinkedView> _linkedView;
    Ref<Button> _noThanks;
    Ref<Image> _counterFillbar;
    Ref<RVButton> _revive;
    Ref<Label> _counterText;
    Timer _counter;
    float _delay = 0;
    Tween _tweenFill;
};

}  // namespace Korvane
