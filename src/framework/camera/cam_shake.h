#pragma once

#include "engine/render/camera.h"
#include "framework/korvane.h"

namespace Korvane {

/// A camera shake preset. Each shake pushes by `Velocity`, with a random sign on each axis.
class CamShakeSO final : public Asset {
public:
    void Describe(Fields& f) override;

    /// Does nothing in a scene without a `Cam`.
    void Shake();

    Impulse ImpulseDefinition;
    Vec2 Velocity;
};

/// Plays the preset `camShakeSo` whenever it is enabled.
class CamShakeOnEnable final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override { _camShakeSo->Shake(); }

    Ref<CamShakeSO> _camShakeSo;
};

}  // namespace Korvane
