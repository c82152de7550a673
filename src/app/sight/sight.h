#pragma once

#include <optional>
#include <vector>

#include "game/run/game_state_machine.h"

namespace Korvane {
class Character;
class MoxItem;
}  // namespace Korvane

/// What a player can see of the game. All of it may be asked in any scene.
namespace Playtest::Sight {

using State = Korvane::GameStateMachine::State;

/// `Unitialized` outside the game scene.
State GameState();

/// Whether the state is `Win`, `Revive` or `Lose`.
bool IsRunOver();

/// Whether a claw waits for the player.
bool IsSteering();

/// Where the playing claw hangs from, in the world.
std::optional<Engine::Vec2> ClawPosition();

std::vector<Engine::Ref<Korvane::MoxItem>> Tank();
Engine::Ref<Korvane::Character> Hero();
std::vector<Engine::Ref<Korvane::Character>> Enemies();

/// From the world to playtest's positions.
Engine::Vec2 OnScreen(Engine::Vec2 point);

}  // namespace Playtest::Sight
