/*
 * Sends a preset's push to the scene's Cam, if the singleton lookup finds one.
 */
#include "framework/camera/cam_shake.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/camera/cam.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void CamShakeSO::Describe(Fields& f) {
    f("ImpulseDefinition", ImpulseDefinition);
    f("Velocity", Velocity, Required);
}

void CamShakeSO::Shake() {
    // Called once per axis, so the signs are independent: a Velocity of (1, 2) may be sent as (-1,
    // 2).
    const auto sign = [] { return Random::Range(0, 2) == 1 ? -1.0f : 1.0f; };
    if (const Ref<Cam> cam = Singleton::Get<Cam>()) cam->Shake(ImpulseDefinition, Velocity * Vec2{sign(), sign()});
}

void CamShakeOnEnable::Describe(Fields& f) { f("camShakeSo", _camShakeSo); }

}  // namespace Korvane
