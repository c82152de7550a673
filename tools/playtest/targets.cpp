/*
 * Lists the buttons that can be tapped at this moment and taps one by the end of its path. The
 * list is a snapshot, so take a new one after the game has moved on.
 */
#include "playtest/targets.h"

#include "app/sight/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "playtest/driver.h"

namespace Playtest {

using namespace Engine;

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const Interface::VisibleControl& button : Interface::VisibleControls()) {
        if (!button.isInteractable || !button.isReachable) continue;
        SceneObject& object = button.control->Owner();
        std::string path = PathOf(object);
        if (!IsDebugTool(path)) targets.push_back({object, std::move(path), Flip(button.rect.Center())});
    }
    return targets;
}

bool IsDebugTool(std::string_view path) { return path.find("Debug") != std::string_view::npos; }

bool TapFirstOf(Driver& driver, std::initializer_list<std::string_view> endings) {
    const std::vector<Target> targets = Targets();
    // The order of the endings outweighs depth: a later ending is tried only when no target has an
    // earlier one.
    for (const std::string_view ending : endings) {
        for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
            // The slash makes the last name match whole: "Play" finds "Menu/Play" but not
            // "Menu/AutoPlay".
            if (!target->path.ends_with('/' + std::string(ending))) continue;
            driver.Tap(target->centre);
            return true;
        }
    }
    return false;
}

}  // namespace Playtest
