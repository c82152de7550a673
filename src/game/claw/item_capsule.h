#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

/// The rolling capsule as which an item rides the pipe.
class ItemCapsule final : public Component {
public:
    void Describe(Fields& f) override;

    /// Shows or hides it.
    void Set(bool value);
    bool IsInCapsule() const { return _isInCapsule; }
    void SetCapsuleColor(Color color);

    /// Rolls on the spot until stopped.
    void Roll();
    void StopRoll() { _rollTween.Kill(); }
    void RollTo(Vec2 position, float time, Callback onArrived);

    int CurrentSlot = 0;

private:
    void OnEnable() override { _capsuleArtRoot->SetLocalRotation(0); }
    void OnDisable() override { StopRoll(); }

    Ref<SceneObject> _root;
    Ref<SceneObject> _capsuleArtRoot;
    Ref<SpriteRenderer> _capsuleRenderer;

    bool _isInCapsule = false;
    Tween _rollTween;
};

}  // namespace Korvane
