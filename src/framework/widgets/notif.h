#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane {

/// A badge that says there is something new: `root` shows from `Notify` until `button` is clicked, restarts included.
/// Its state is saved under its `GUID`.
class Notif final : public Component {
public:
    static constexpr std::string_view SAVE_TAG = "NOTIFICATION_";

    void Describe(Fields& f) override;

    void Notify() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnStart() override;
    void SetShown(bool shown);
    std::string SaveKey() const { return std::string(SAVE_TAG) + _GUID; }

    std::string _GUID;
    Ref<SceneObject> _root;
    Ref<Button> _button;
};

}  // namespace Korvane
