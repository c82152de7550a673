#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

/// Tints the machine's `background` to go with the running level's scenery, each time it is enabled.
class ClawMachineArt final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<SpriteRenderer> _background;
};

}  // namespace Korvane
