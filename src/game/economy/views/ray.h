#pragma once

#include "framework/korvane.h"

namespace Engine {
class SceneObject;
}

namespace Korvane {

/// Shows the rays behind a prize: they grow from nothing and turn for ever, on real time, until their tweens are
/// killed.
void ShowRay(SceneObject& ray);

}  // namespace Korvane
