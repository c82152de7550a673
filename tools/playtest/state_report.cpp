#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "playtest/reports.h"

namespace Playtest {

using namespace Engine;

Json StateReport() {
    const Scene& scene = PerGame<Scene>();
    return Json::Object({
        {"state", scene.Name() == "boot" ? "Boot" : "Unitialized"},
        {"scene", scene.Name()},
        {"time_scale", Time::Scale()},
        {"objects", scene.ObjectCount()},
    });
}

}  // namespace Playtest
