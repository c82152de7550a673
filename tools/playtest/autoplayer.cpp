/*
 * Takes turns until the time is up, a turn gives a reason to stop, or the game has shown no life
 * for too long. After a turn without a reason, the simulated seconds it took go to the stall
 * check, which compares a text snapshot of the game with the last one. The snapshot and the count
 * of lifeless seconds outlive a call to Play.
 */
#include "playtest/autoplayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/sight/paths.h"
#include "app/sight/sight.h"
#include "engine/core/per_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr double StallSeconds = 60;

std::string Condition(const Korvane::Character& fighter) {
    return fmt::format("\n{} {}", fighter.Health->Value(), fighter.Health->Block());
}

/// The pause button and the enemies' cards can be reached all through a fight, even one that has hung.
bool LeadsOn(const Target& target) {
    return !target.object->GetInParents<Korvane::Character>() && !target.path.ends_with("Gameplay/Pause");
}

}  // namespace

Outcome Autoplayer::Play(double seconds) {
    // A paused driver does not run the game, so a pause left on would end as a stall.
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

std::string Autoplayer::Situation() {
    std::string situation = PerGame<Scene>().Name();
    for (const Interface::VisibleLabel& label : Interface::VisibleLabels()) situation += '\n' + PathOf(*label.object);
    for (const Ref<Korvane::Character>& enemy : Sight::Enemies()) situation += Condition(*enemy);
    if (Sight::Hero()) situation += Condition(*Sight::Hero());
    return situation;
}

bool Autoplayer::HasStalled(double secondsPassed) {
    // The new snapshot is taken before the exchange stores it, and `before` gets the one from the
    // last call.
    const std::string before = std::exchange(_situation, Situation());
    const std::vector<Target> targets = Targets();
    const bool isAlive =
        _situation != before || Sight::IsSteering() || std::any_of(targets.begin(), targets.end(), LeadsOn);
    // Three lifeless turns of 25 seconds count up to 25, 50 and 75, and the third is a stall; one
    // sign of life starts again from 0.
    _lifelessSeconds = isAlive ? 0 : _lifelessSeconds + secondsPassed;
    return _lifelessSeconds >= StallSeconds;
}

}  // namespace Playtest
