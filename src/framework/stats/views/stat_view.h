#pragma once

#include <string>

#include "engine/tweens/tween.h"
#include "framework/stats/stats.h"
#include "framework/views/view.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// The line of a screen that shows one stat. An animated change counts to the new value and flashes green or red, on
/// real time.
///
///     StatView: {StatType: CritRate, view: TotalPercent, format: "{0}%", tValue: ./Value}
///
/// `tName` is given the stat's short label; `posVFX` and `negVFX` are shown for a rise and for a fall.
class StatView final : public View {
public:
    /// How a value becomes the number shown.
    enum class View {
        Rounded,
        Float,
        /// What a multiplier adds: 1.25 is 25.
        Percent,
        /// A rate: 0.25 is 25.
        TotalPercent,
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    StatType Type() const { return _statType; }
    SceneObject& TextTransform() const;

    void Set(float value, bool withAnimation);
    void SetFormat(float value, bool withAnimation) { Set(value, withAnimation); }
    /// Ends on both values, in `formatValues`.
    void SetFormat(float value, float secondValue, bool withAnimation);

private:
    void OnDisable() override { HideEffects(); }

    float FormatValue(float value) const;
    std::string ToString(float value) const;
    void Show(float value, std::string finalText, bool withAnimation);
    void Animate(float value, std::string finalText);
    void StopAnimation();
    void HideEffects();

    StatType _statType = StatType::MaxHealth;
    Ref<Label> _tName;
    View _view = View::Rounded;
    std::string _format = "{0}";
    Ref<Label> _tValue;
    std::string _formatValues = "{0} (<color=#00FF00>+{1}</color>)";
    Ref<SceneObject> _posVFX;
    Ref<SceneObject> _negVFX;
    Stats _stats;

    Tween _tween;
    Tween _flash;
    Color _colorAtRest;
    float _oldValue = 0;
};
ENUM_NAMES(StatView::View, Rounded, Float, Percent, TotalPercent);

}  // namespace Korvane
