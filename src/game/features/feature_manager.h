#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/features/feature.h"

namespace Korvane {
class TextModifier;
}

namespace Korvane::Features {

class FeatureListener;
class FeaturePopup;
class ImageModifier;

/// Which parts of the home screen are open, and the look of their opening. One per scene.
///
/// Features open by level only when it wakes, once a launch; a level reached in play opens its features at the next
/// launch, unless a tutorial's `UnlockFeature` step opens them first. Only those unlocks are saved. The icon flies in
/// game time, so an unlock must run at time scale 1 or it waits with the touches blocked.
///
/// An unlock plays on the manager's own routine: if the tutorial that asked for it stops, the icon still lands, the
/// listeners still hear of it and the touch blocker still goes; if the manager itself stops, it all happens at once.
class FeatureManager final : public Component {
public:
    static constexpr std::string_view SAVE_KEY = "FEATURE_UNLOCK_";
    static constexpr float FlySeconds = 0.25f;

    void Describe(Fields& f) override;

    /// Ends once the announcement has been closed and the icon has landed, or a frame later without animation. An
    /// unlocked feature plays its opening again. Run it at time scale 1.
    static Routine UnlockFeature(std::string featureKey);
    static void Register(FeatureListener& listener);
    /// Tells at which level the feature opens, or that it is yet to come when no feature has that key.
    static void OpenLockedPopup(const std::string& featureKey);

    /// Tells `listener` at once whether its feature is open. A key that names no feature reads as locked for good.
    void RegisterListener(FeatureListener& listener);
    void CallListenerUnlock(const std::string& featureKey);

    void Load();
    void Save() const;

    /// None for a key that names no feature.
    const Feature* Find(const std::string& featureKey) const;
    bool IsUnlocked(const std::string& featureKey) const;

private:
    /// An unlock between its announcement and its landing.
    struct Unlock {
        std::string Key;
        Ref<ImageModifier> Icon;
        Tween Move;
    };

    void OnWake() override;
    void OnDisable() override;

    Routine _UnlockFeature(std::string featureKey);
    Routine Present(std::string featureKey);
    void Land(const std::string& featureKey);
    void ShowLockedPopup(const std::string& featureKey);

    OrderedMap<std::string, Feature> _features;
    Ref<FeaturePopup> _popup;
    Ref<TextModifier> _lockedPopup;
    Ref<ImageModifier> _particle;
    Ref<SceneObject> _raycastBlocker;
    Ref<SceneObject> _root;
    OrderedMap<std::string, OrderedSet<Ref<FeatureListener>>> _featureListeners;
    std::vector<Unlock> _unlocks;
    bool _isAnnouncing = false;
};

}  // namespace Korvane::Features
