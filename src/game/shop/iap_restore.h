#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// The button that restores purchases. It only shows its three popups; their own buttons hide them.
class IAPRestore final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void Restore();
    void onRestoreAnswer(bool succeeded);

    Ref<Button> _button;
    Ref<SceneObject> _popupRestoreOngoing;
    Ref<SceneObject> _popupSuccess;
    Ref<SceneObject> _popupFailed;
};

}  // namespace Korvane
