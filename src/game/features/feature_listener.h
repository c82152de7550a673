#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Button;
}

namespace Korvane::Features {

/// Switches the looks of a feature's button: data binds `onLocked` and `onUnLocked` to them. While locked, a click on
/// `Button` tells the player at which level the feature opens; the button's other listeners do the feature's work, so
/// the locked look must cover the real button.
class FeatureListener final : public Component {
public:
    void Describe(Fields& f) override;

    /// Shows the locked message while the feature is locked; does nothing once it is open.
    void Popup();
    void OnUnlocked();
    void OnLocked();

    bool IsUnlocked() const { return _unlocked; }

    std::string FeatureKey;
    Ref<Engine::Button> Button;

private:
    void OnStart() override;

    Event<> _onLocked;
    Event<> _onUnLocked;
    bool _unlocked = false;
};

}  // namespace Korvane::Features
