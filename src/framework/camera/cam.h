#pragma once

#include "engine/render/camera.h"
#include "framework/korvane.h"

namespace Korvane {

/// The way to the scene's main camera, and to shaking it.
class Cam final : public Component {
public:
    Ref<Engine::Camera> Camera() const { return _camera; }

    /// `velocity` is the push, in metres.
    void Shake(const Impulse& impulseDefinition, Vec2 velocity);

private:
    void OnWake() override;

    Ref<Engine::Camera> _camera;
};

}  // namespace Korvane
