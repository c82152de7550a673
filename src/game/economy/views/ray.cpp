/*
 * Restarts the ray animation from a known state.
 */
#include "game/economy/views/ray.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace Korvane {

void ShowRay(SceneObject& ray) {
    ray.SetActive(true);
    // Tweens left from an earlier showing would otherwise keep changing the rotation and scale
    // reset below.
    Tweens::Kill(ray);
    ray.SetLocalRotation(0);
    ray.SetLocalScale(0);
    Tweens::Scale(ray, 1, 0.5f).SetEase(Ease::OutBack).OnRealTime();
    Tweens::Spin(ray, 90, 2).OnRealTime();
}

}  // namespace Korvane
