#pragma once

#include <vector>

#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

/// Apart from the offers' handle of the same name.
namespace Korvane::Levels {

/// Hides parts of the home screen until level `unlockLevel` has been passed, and says so on its own object. The
/// reveal plays the next time it is enabled after the level was passed as the newest one: on the way back home.
class LevelUnlock final : public Component {
public:
    static constexpr float RevealSeconds = 1;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLevelComplete();
    void Unlock();

    int _unlockLevel = 0;
    /// Its {0} is `unlockLevel`.
    TextKey _unlockText;
    Ref<Label> _level;
    Ref<Animator> _animator;
    std::vector<Ref<SceneObject>> _toHide;
    bool _isUnlocked = false;
};

}  // namespace Korvane::Levels
