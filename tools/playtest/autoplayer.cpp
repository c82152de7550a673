#include "playtest/autoplayer.h"

#include <utility>

#include "engine/core/per_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "playtest/driver.h"
#include "playtest/paths.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double StallSeconds = 60;

}  // namespace

Outcome Autoplayer::Play(double seconds) {
    _driver.Resume();
    const double start = _driver.Elapsed();
    std::optional<std::string> reason;
    while (!reason && _driver.Elapsed() - start < seconds) {
        const double before = _driver.Elapsed();
        reason = TakeTurn();
        if (!reason && HasStalled(_driver.Elapsed() - before)) reason = "stalled";
    }
    return {reason.value_or("time"), RoundTo(_driver.Elapsed() - start, 3)};
}

std::vector<Autoplayer::Target> Autoplayer::Targets() {
    std::vector<Target> targets;
    for (const Interface::VisibleControl& button : Interface::VisibleControls()) {
        if (!button.isInteractable || !button.isReachable) continue;
        std::string path = PathOf(button.control->Owner());
        if (!IsDebugTool(path)) targets.push_back({std::move(path), Flip(button.rect.Center())});
    }
    return targets;
}

bool Autoplayer::IsDebugTool(std::string_view path) { return path.find("Debug") != std::string_view::npos; }

std::string Autoplayer::Situation() {
    std::string situation = PerGame<Scene>().Name();
    for (const Interface::VisibleLabel& label : Interface::VisibleLabels()) situation += '\n' + PathOf(*label.object);
    return situation;
}

bool Autoplayer::HasStalled(double secondsPassed) {
    const std::string before = std::exchange(_situation, Situation());
    const bool isAlive = _situation != before || !Targets().empty();
    _lifelessSeconds = isAlive ? 0 : _lifelessSeconds + secondsPassed;
    return _lifelessSeconds >= StallSeconds;
}

}  // namespace Playtest
