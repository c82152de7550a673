#pragma once

#include "engine/tweens/tween.h"
#include "framework/korvane.h"

namespace Engine {
class Group;
class SceneObject;
}  // namespace Engine

namespace Korvane {

/// Fades `group` evenly and on real time, in place of any fade under way.
Tween Fade(Group& group, float alpha, float seconds);

/// Stops any fade of `group` and makes it invisible.
void CutOut(Group& group);

/// Springs `object` from the scale `from` to its own, on real time. Its tweens under way are completed first.
Tween ScaleIn(SceneObject& object, float from, float seconds);

}  // namespace Korvane
