#pragma once

#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Painter;
class SceneObject;

/// Paints a scene that is still asleep, a slice at a time and for nobody to see, so that its sprites and glyphs are in
/// the atlas before its screens first open.
class WarmUp {
public:
    /// Does the next few milliseconds' worth of `scene`, and returns how much is done, from 0 to 1.
    float Advance(const SceneObject& scene, Painter& painter);

private:
    ObjectId _scene;
    std::vector<Ref<SceneObject>> _objects;
    std::size_t _done = 0;
};

}  // namespace Engine
