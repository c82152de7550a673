#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Particles;
}

namespace Korvane {

class ParallaxController;
class SelectableLevel;

/// The scenery of a level, which scrolls while the hero walks. Its template also tells menus how the level looks.
class Level final : public Component {
public:
    /// The scrolling speed at which the hero walks from one battle or room to the next.
    static constexpr float WalkSpeed = -30;

    void Describe(Fields& f) override;

    Routine Travel(float travelDuration, float speed);

    /// For whoever stops a `Travel` before its end.
    void StopTravel();

    Color ClawmachineBackgroundColor;
    /// The template of the scenery's piece on the home screen's level cards.
    Ref<Korvane::SelectableLevel> SelectableLevel;
    Sprite Icon;
    /// The template of the scenery as the boss banner shows it.
    Ref<SceneObject> UIVersion;

private:
    Ref<ParallaxController> _controller;
    Ref<Particles> _windVFX;
};

}  // namespace Korvane
