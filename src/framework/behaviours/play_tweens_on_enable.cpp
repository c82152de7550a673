/*
 * Runs tweens written in data. PlayTweensOnEnable passes enabling and disabling on to its
 * animations, and each of these drives one property of its target through Show, both for the
 * starting value and for the values its tween reports.
 */
#include "framework/behaviours/play_tweens_on_enable.h"

#include "engine/data/fields.h"
#include "engine/scene/fadeable.h"
#include "engine/tweens/tweens.h"

namespace Korvane {

void TweenAnimation::Describe(Fields& f) {
    f("target", _target);
    f("property", _property, Required);
    f("from", _from, Required);
    f("to", _to, Required);
    f("duration", _duration, Positive);
    f("delay", _delay, NonNegative);
    f("ease", _ease);
    f("loops", _loops);
    f("yoyo", _yoyo);
    f("realTime", _realTime);
    if (_loops < 1 && _loops != Tween::Forever) f.Error("loops", "must be at least 1, or -1");
    // Show uses the Fadeable without a test, so its absence is reported here.
    if (_property == Property::Alpha && _target && !_target->Get<Fadeable>()) f.Error("target", "has no opacity");
}

void TweenAnimation::Restart() {
    // Ends an earlier run first; otherwise two tweens could write the same property.
    _tween.Kill();
    Show(_from);
    // The callback keeps `this`, so the animation must not move in memory while its tween runs.
    _tween = Tweens::Value(_target.Get(), _from, _to, _duration, [this](Vec2 value) { Show(value); })
                 .SetDelay(_delay)
                 .SetEase(_ease)
                 .SetLoops(_loops, _yoyo ? Tween::Loop::Yoyo : Tween::Loop::Restart)
                 .OnRealTime(_realTime);
}

void TweenAnimation::Finish() const {
    _tween.Complete();
    // A tween that loops for ever has no end to jump to, so this is what stops it.
    _tween.Kill();
}

void TweenAnimation::Show(Vec2 value) const {
    switch (_property) {
    case Property::Position: return _target->SetAnchoredPosition(value);
    case Property::Scale: return _target->SetLocalScale(value);
    case Property::Rotation: return _target->SetLocalRotation(value.x);
    case Property::Alpha: return _target->Get<Fadeable>()->SetAlpha(value.x);
    }
}

void PlayTweensOnEnable::Describe(Fields& f) { f("animations", _animations, NotEmpty); }

void PlayTweensOnEnable::OnEnable() {
    for (TweenAnimation& animation : _animations) animation.Restart();
}

void PlayTweensOnEnable::OnDisable() {
    for (const TweenAnimation& animation : _animations) animation.Finish();
}

}  // namespace Korvane
