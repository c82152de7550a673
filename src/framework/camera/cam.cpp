#include "framework/camera/cam.h"

#include "framework/tools/singleton.h"

namespace Korvane {

void Cam::OnWake() {
    Singleton::Set(this);
    // A camera on this object may not have woken yet.
    _camera = Owner().Get<Engine::Camera>();
    if (!_camera) _camera = Engine::Camera::Main();
}

void Cam::Shake(const Impulse& impulseDefinition, Vec2 velocity) { _camera->Shake(impulseDefinition, velocity); }

}  // namespace Korvane
