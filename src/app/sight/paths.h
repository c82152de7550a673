#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class SceneObject;
}

namespace Playtest {

/// Between playtest's positions, which count from the canvas's top left, and the engine's. It works both ways.
Engine::Vec2 Flip(Engine::Vec2 position);

/// The names from the top of the scene down. Active siblings that share a name are numbered: "Offers/Card[1]/Buy".
std::string PathOf(const Engine::SceneObject& object);

/// The active object with that path, or else those whose paths end that way.
std::vector<Engine::SceneObject*> FindAll(std::string_view path);

/// The same, but it throws unless there is just one.
Engine::SceneObject& Find(std::string_view path);

}  // namespace Playtest
