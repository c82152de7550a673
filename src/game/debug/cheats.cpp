/*
 * Ends the current room or the whole level on behalf of the debug tools. Both actions first ask
 * IsRoomRunning, which also vouches for the WaveManager they then use without a test.
 */
#include "game/debug/cheats.h"

#include "framework/tools/singleton.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/run/game_state_machine.h"
#include "game/run/wave_manager.h"

namespace Korvane::Cheats {

namespace {

using State = GameStateMachine::State;

}  // namespace

bool IsRoomRunning() {
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    const Ref<GameStateMachine> states = Singleton::Get<GameStateMachine>();
    if (!waves || !states || !waves->WaveBehaviour()) return false;
    const State state = states->CurrentState();
    // A paused run counts as running, so the cheats work from there too.
    return state == State::Gameplay || state == State::Pause || state == State::Minigame;
}

void CompleteWave() {
    if (!IsRoomRunning()) return;
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    if (waves->WaveData().Mode != GameMode::Fight) return waves->CompleteWave();
    for (const Ref<Character>& enemy : Singleton::Get<FightManager>()->Enemies()) {
        // Each enemy takes exactly the health it has left; the wave itself is not completed here.
        if (enemy && enemy->Health) enemy->Health->TakeDamage(enemy->Health->Value());
    }
}

void CompleteLevel() {
    if (!IsRoomRunning()) return;
    const Ref<WaveManager> waves = Singleton::Get<WaveManager>();
    // With 10 rooms the index becomes 10 before the wave completes, which wins the level;
    // completing first would end just the current room.
    waves->SetWaveIndex(Count(waves->LevelData->Rooms));
    waves->CompleteWave();
}

}  // namespace Korvane::Cheats
