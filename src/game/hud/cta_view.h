#pragma once

#include "engine/tweens/tween.h"
#include "framework/views/view.h"

namespace Engine {
class Group;
}

namespace Korvane {

/// The hint that invites the player to touch the machine. While it is locked it neither shows nor hides.
class CTAView final : public View {
public:
    void Describe(Fields& f) override;

    void Show();
    /// After `delay` seconds of real time. `Hide` cancels only the latest such request.
    void Show(float delay);
    void Hide();

    void SetLock(bool value) { _lock = value; }

private:
    void OnWake() override;
    void OnStateChanged();

    Ref<Group> _canvasGroup;
    bool _lock = false;
    bool _hidden = false;
    Tween _showTween;
};

}  // namespace Korvane
