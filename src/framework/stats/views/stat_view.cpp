/*
 * Writes a stat's value into a label, either at once or through two tweens, one that counts and
 * one that flashes the colour. Both kinds of update go through `Show`, which stops the running
 * tweens before it starts others.
 */
#include "framework/stats/views/stat_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "framework/tools/digit_extension.h"

namespace Korvane {

namespace {

constexpr float AnimationTime = 0.25f;
constexpr Color RiseColor{0, 1, 0};
constexpr Color FallColor{1, 0, 0};

}  // namespace

void StatView::Describe(Fields& f) {
    f("StatType", _statType, Required);
    f("tName", _tName, Optional);
    f("view", _view);
    f("format", _format);
    f("tValue", _tValue);
    f("formatValues", _formatValues);
    f("posVFX", _posVFX, Optional);
    f("negVFX", _negVFX, Optional);
    f("stats", _stats);
}

void StatView::OnLoaded(Fields&) {
    if (_tName) _tName->SetText(std::string(StatTypeExtension::ToFormat(_statType)));
}

SceneObject& StatView::TextTransform() const { return _tValue->Owner(); }

void StatView::Set(float value, bool withAnimation) { Show(value, ToString(value), withAnimation); }

void StatView::SetFormat(float value, float secondValue, bool withAnimation) {
    Show(value, FillIn(_formatValues, ToString(value), ToString(secondValue)), withAnimation);
}

// As Percent 1.25 gives 25, and as TotalPercent 0.25 gives 25. Halves go to the even number by
// default, so a Rounded 2.5 shows 2.
float StatView::FormatValue(float value) const {
    if (_view == View::Float) return value;
    if (_view == View::Percent) value -= 1;
    return std::nearbyint(_view == View::Rounded ? value : value * 100);
}

std::string StatView::ToString(float value) const {
    return FillIn(_format, DigitExtension::Format(FormatValue(value)));
}

void StatView::Show(float value, std::string finalText, bool withAnimation) {
    StopAnimation();
    if (withAnimation && Owner().IsActive()) {
        Animate(value, std::move(finalText));
    } else {
        _tValue->SetText(std::move(finalText));
    }
    // Set last, because `Animate` needs the previous value as the start of the count and for the
    // direction.
    _oldValue = value;
}

void StatView::Animate(float value, std::string finalText) {
    const auto count = [this](float shown) { _tValue->SetText(ToString(shown)); };
    // Counting writes only the plain format, so a text with a second value has to be set at the
    // end.
    const auto finish = [this, finalText = std::move(finalText)] { _tValue->SetText(finalText); };
    _tween = Tweens::Value(this, _oldValue, value, AnimationTime, count).OnRealTime().OnComplete(finish);

    // An unchanged value counts as a rise.
    const bool rises = value >= _oldValue;
    const auto tint = [this](Color color) { _tValue->color = color; };
    // Read after `StopAnimation` has put the colour back, so an interrupted flash cannot pass its
    // tint on as the resting colour.
    _colorAtRest = _tValue->color;
    _flash =
        Tweens::Value(this, _colorAtRest, rises ? RiseColor : FallColor, AnimationTime, tint).Flash(2).OnRealTime();

    if (!_posVFX || !_negVFX) return;
    // Hides the effect of an earlier change, so a fall soon after a rise does not show both.
    HideEffects();
    (rises ? _posVFX : _negVFX)->SetActive(true);
}

void StatView::StopAnimation() {
    if (_flash.IsActive()) _tValue->color = _colorAtRest;
    _flash.Kill();
    _tween.Kill();
}

void StatView::HideEffects() {
    if (_posVFX) _posVFX->SetActive(false);
    if (_negVFX) _negVFX->SetActive(false);
}

}  // namespace Korvane
