/*
 * Plays a bar for a random time instead of measuring any work, and derives the percentage from the
 * fill's own width.
 */
#include "game/menus/loading_bar.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/localization/number_text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"

namespace Korvane {

namespace {

constexpr float SecondsAtFull = 0.5f;

}  // namespace

void LoadingBar::Describe(Fields& f) {
    f("fill", _fill);
    f("value", _value);
    f("duration", _duration);
}

void LoadingBar::Load(Callback onComplete) {
    SetActive(true);
    _fill->SetLocalScale({0, 1});
    UpdateValue();

    const float duration = Random::Range(_duration.x, _duration.y);
    Tweens::Scale(*_fill, 1, duration).SetEase(Ease::Linear).OnUpdate([this] { UpdateValue(); });
    // A drawn duration of 2 hides the bar at 2.5 seconds. It is deactivated before the callback,
    // which may therefore show something else in its place.
    Tweens::Delay(this, duration + SecondsAtFull, [this, onComplete = std::move(onComplete)] {
        SetActive(false);
        Call(onComplete);
    }).OnRealTime();
}

void LoadingBar::UpdateValue() {
    // A width of 0.425 is formatted as 42.5.
    _value->SetText(LocalizePercent(DigitExtension::FormatTenths(_fill->LocalScale().x * 100)));
}

}  // namespace Korvane
