#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

namespace Korvane {

class Health;
class SetText;

/// The badge that shows a fighter's block. Each change pops up too, through the animator's trigger "Show".
class BlockView final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnWake() override;
    void OnBlockChanged(float change);

    Ref<Health> _health;
    Ref<SceneObject> _blockRoot;
    Ref<Label> _text;
    Ref<Animator> _blockPopupAnimator;
    Ref<SetText> _blockPopup;
    Color _add;
    Color _remove;
};

}  // namespace Korvane
