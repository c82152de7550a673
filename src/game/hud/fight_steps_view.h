#pragma once

#include "framework/views/view.h"

namespace Korvane {

namespace StepsVisual {
class Step;
class Steps;
}  // namespace StepsVisual

/// The progress through a fight room: a node for each battle, and a last one for the room's end.
class FightStepsView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(int stepAmount);
    void Clear();

    /// Fills the first `step` nodes, taking `speed` seconds for each entry of the bar.
    void FillUp(int step, float speed);

private:
    Ref<StepsVisual::Steps> _steps;
    Ref<StepsVisual::Step> _stepPrefab;
    Ref<StepsVisual::Step> _lastStepPrefab;
    int _maxStep = 1;
};

}  // namespace Korvane
