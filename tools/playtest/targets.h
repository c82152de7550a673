#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Engine {
class SceneObject;
}

namespace Playtest {

class Driver;

/// A button that a tap on its centre would operate.
struct Target {
    Engine::Ref<Engine::SceneObject> object;
    std::string path;
    Engine::Vec2 centre;
};

/// Back to front, without the debug tools.
std::vector<Target> Targets();

/// The debug tools are known by the word "Debug" in their path.
bool IsDebugTool(std::string_view path);

/// Taps the frontmost target whose path ends in the first of `endings` that any has. False when there is none.
bool TapFirstOf(Driver& driver, std::initializer_list<std::string_view> endings);

}  // namespace Playtest
