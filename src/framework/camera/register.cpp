/*
 * Registers the camera types, and publishes Shake by name, so that it is reachable without a
 * CamShakeOnEnable.
 */
#include "engine/data/types.h"
#include "framework/camera/cam.h"
#include "framework/camera/cam_shake.h"
#include "framework/camera/camera_helpers.h"

namespace Korvane {

void RegisterCamera(Types& types) {
    types.Add<Cam>().Order(-1);
    types.Add<CamShakeSO>();
    types.Add<CamShakeOnEnable>();
    types.Add<CameraScaler>();
    types.Add<SetCanvasCamera>();
    types.Operation("CamShakeSO.Shake", &CamShakeSO::Shake);
}

}  // namespace Korvane
