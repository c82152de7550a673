#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Korvane {

/// Sizes and places the camera `cam` by the screen's proportions.
class CameraScaler final : public Component {
public:
    void Describe(Fields& f) override;

    void AdjustCameraSize(Vec2 screenSize);

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<Camera> _cam;
    float _zoomFactor = 0.5f;
    float _initialOrthographicSize = 0;
    Vec2 _initialCameraPosition;
};

/// Has the world-space `canvas` seen through the camera of the `Cam`.
class SetCanvasCamera final : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<Canvas> _canvas;
};

}  // namespace Korvane
