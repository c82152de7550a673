#pragma once

#include "framework/views/view.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Korvane {

class Effect;

/// The icon and stack count of a status effect, in its fighter's effect bar.
class EffectView final : public View {
public:
    void Describe(Fields& f) override;

    void Initialize(Effect& effect);
    void UpdateStacks(int change);
    void CleanUp();

    void Blink(int amount, float duration);

private:
    Ref<Image> _icon;
    Ref<Label> _stacks;
    Ref<SceneObject> _root;
    Ref<Effect> _effect;
};

}  // namespace Korvane
