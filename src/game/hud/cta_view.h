#pragma once

#include "engine/localization/localization.h"
#include "engine/tweens/tween.h"
#include "framework/views/view.h"

namespace Engine {
class Group;
class Label;
}  // namespace Engine

namespace Korvane {

/// The hint that invites the player to touch the machine. While it is locked it neither shows nor hides. Its `label`
/// says `hint`, unless the claw under way asks for another text.
class CTAView final : public View {
public:
    void Describe(Fields& f) override;

    void Show();
    /// After `delay` seconds of real time. `Hide` cancels only the latest such request.
    void Show(float delay);
    void Hide();

    void SetLock(bool value) { _lock = value; }
    /// An empty key stands for the usual text.
    void SetHint(const TextKey& key);

private:
    void OnWake() override;
    void OnStateChanged();

    Ref<Group> _canvasGroup;
    Ref<Label> _label;
    TextKey _hint;
    bool _lock = false;
    bool _hidden = false;
    Tween _showTween;
};

}  // namespace Korvane
