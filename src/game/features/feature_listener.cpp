/*
 * Mirrors one feature's state on a button: the manager calls OnUnlocked or OnLocked, and the flag
 * they set decides whether Popup shows the message.
 */
#include "game/features/feature_listener.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "game/features/feature_manager.h"

namespace Korvane::Features {

void FeatureListener::Describe(Fields& f) {
    f("FeatureKey", FeatureKey, NotEmpty);
    f("Button", Button, Optional);
    f("onLocked", _onLocked);
    f("onUnLocked", _onUnLocked);
}

void FeatureListener::OnStart() {
    // Registering calls back at once, so the flag is right before the click handler is added.
    FeatureManager::Register(*this);
    if (Button) Button->onClick.Add(this, &FeatureListener::Popup);
}

void FeatureListener::Popup() {
    if (!_unlocked) FeatureManager::OpenLockedPopup(FeatureKey);
}

void FeatureListener::OnUnlocked() {
    _unlocked = true;
    _onUnLocked.Raise();
}

void FeatureListener::OnLocked() {
    _unlocked = false;
    _onLocked.Raise();
}

}  // namespace Korvane::Features
