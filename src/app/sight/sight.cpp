/*
 * Reads the running game through its singletons and scene tree, for the reports and the bench.
 * Where a singleton is missing, the answer is an empty one: `Unitialized`, no position, no hero or
 * an empty list. Nothing is kept between calls, so each answer holds for that moment only.
 */
#include "app/sight/sight.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/sight/paths.h"
#include "engine/core/per_game.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw.h"
#include "game/claw/claw_manager.h"
#include "game/claw/claw_sequencer.h"
#include "game/claw/item_manager.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/run/player.h"

namespace Playtest::Sight {

using namespace Korvane;

State GameState() {
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    return states ? states->CurrentState() : State::Unitialized;
}

bool IsRunOver() { return Contains(std::array{State::Win, State::Revive, State::Lose}, GameState()); }

bool IsSteering() {
    // Searches the scene, not a singleton: one steering sequencer is enough, and a scene with none
    // gives false.
    const auto cranes = PerGame<Scene>().Root().GetAllInChildren<Sequencers::ClawSequencer>();
    return std::any_of(cranes.begin(), cranes.end(), std::mem_fn(&Sequencers::ClawSequencer::IsSteering));
}

std::optional<Vec2> ClawPosition() {
    const Ref<ClawManager> claws = Singleton::Get<ClawManager>();
    // The manager can be there with no claw in play, so both are tested.
    if (!claws || !claws->CurrentClaw()) return std::nullopt;
    return claws->CurrentClaw()->Motor().Owner().Position();
}

std::vector<Ref<MoxItem>> Tank() {
    const Ref<ItemManager> items = Singleton::Get<ItemManager>();
    return items ? items->ItemsInTank().Values() : std::vector<Ref<MoxItem>>();
}

Ref<Character> Hero() {
    const Ref<Player> player = Singleton::Get<Player>();
    return player ? player->Character() : nullptr;
}

std::vector<Ref<Character>> Enemies() {
    const Ref<FightManager> fight = Singleton::Get<FightManager>();
    return fight ? fight->Enemies() : std::vector<Ref<Character>>();
}

// The camera's point counts up from the canvas's bottom, as the engine does; `Flip` makes it count
// down from the top.
Vec2 OnScreen(Vec2 point) { return Flip(Camera::MainView().Point(point)); }

}  // namespace Playtest::Sight
