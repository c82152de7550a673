#pragma once

/// What the debug panel and the cheat pages both do to a run.
namespace Korvane::Cheats {

/// Whether a room of a level is being played: loaded, and neither won, lost nor waiting for a pick.
bool IsRoomRunning();

/// In a fight room every enemy of the battle falls; any other room simply ends. Nothing while no room runs.
void CompleteWave();

/// Wins the level from whatever room is running. Nothing while no room runs.
void CompleteLevel();

}  // namespace Korvane::Cheats
