#pragma once

#include <vector>

#include "engine/tweens/tween.h"
#include "framework/views/view.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class RewardStep;
class SelectableRewardView;
enum class RewardState;

/// One card of the reward track; a tap claims its step. It forgets the step when it is disabled.
class RewardStepView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(RewardStep& step);
    Ref<Engine::Button> Button() const;

    /// What wobbles while the step waits to be claimed.
    Ref<SceneObject> Root;
    Ref<RewardStep> Step;

private:
    void OnDisable() override { Forget(); }

    void Forget();
    void OnStateChanged(RewardState state);
    void StartWobble();
    void ShrinkRay();
    void HideRay();

    Ref<SelectableRewardView> _selectableRewardView;
    Ref<Label> _description;
    Ref<Image> _ray;
    std::vector<Ref<SceneObject>> _locked;
    std::vector<Ref<SceneObject>> _unlocked;
    std::vector<Ref<SceneObject>> _claimed;
    Tween _unlockedSequence;
};

}  // namespace Korvane
