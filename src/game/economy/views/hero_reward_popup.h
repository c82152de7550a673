#pragma once

#include "framework/views/popup.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class HeroSO;

/// Presents a hero who has just been unlocked. Opening it twice is harmless.
class HeroRewardPopup final : public PopupOf<Ref<HeroSO>> {
public:
    void Describe(Fields& f) override;

private:
    void Initialize(const Ref<HeroSO>& hero) override;
    void OnEnable() override;
    void OnDisable() override;

    Routine LaunchAnimations();

    Ref<Label> unlock;
    Ref<Label> _name;
    Ref<Image> _icon;
    Ref<SceneObject> _ray;
    Ref<SceneObject> _particles;
};

}  // namespace Korvane
