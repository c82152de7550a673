/*
 * Builds a bar of equal entries and a different last one, and turns a step count into the share to
 * fill.
 */
#include "game/hud/fight_steps_view.h"

#include "engine/data/fields.h"
#include "framework/widgets/steps.h"

namespace Korvane {

void FightStepsView::Describe(Fields& f) {
    f("steps", _steps);
    f("stepPrefab", _stepPrefab, Template);
    f("lastStepPrefab", _lastStepPrefab, Template);
}

void FightStepsView::Initialize(int stepAmount) {
    Clear();
    // The last entry counts too: after Initialize(3) this is 4, so FillUp(3) asks for 0.75.
    _maxStep = stepAmount + 1;
    _steps->AddStep(_stepPrefab, stepAmount);
    _steps->AddStep(_lastStepPrefab);
}

void FightStepsView::Clear() { _steps->Clear(); }

void FightStepsView::FillUp(int step, float speed) {
    _steps->FillByNodePercentage(static_cast<float>(step) / static_cast<float>(_maxStep), speed);
}

}  // namespace Korvane
