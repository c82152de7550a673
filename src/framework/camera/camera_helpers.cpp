#include "framework/camera/camera_helpers.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "framework/camera/cam.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void CameraScaler::Describe(Fields& f) {
    f("cam", _cam);
    f("zoomFactor", _zoomFactor, Positive);
    f("initialOrthographicSize", _initialOrthographicSize, Positive);
    f("initialCameraPosition", _initialCameraPosition);
}

// A window of other proportions gets bars, so the screen that the camera fills is always the canvas.
void CameraScaler::OnUpdate() { AdjustCameraSize(CanvasSize); }

void CameraScaler::AdjustCameraSize(Vec2 screenSize) {
    const float aspect = screenSize.x / screenSize.y;
    _cam->size = _initialOrthographicSize / aspect * _zoomFactor;
    _cam->Owner().SetPosition(_initialCameraPosition - Vec2{0, (_cam->size - _initialOrthographicSize) * 0.5f});
}

void SetCanvasCamera::Describe(Fields& f) { f("canvas", _canvas); }

void SetCanvasCamera::OnEnable() { _canvas->worldCamera = Singleton::Get<Cam>()->Camera(); }

}  // namespace Korvane
