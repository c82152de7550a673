#pragma once

#include "game/run/wave_behaviour.h"

namespace Korvane {

class EnemySpawner;
class FightManager;
class LevelManager;
class Minigame;
class Player;
class PlayMusic;
class TurnManager;

/// The fight room: battle after battle, each a walk and then rounds until one side has fallen.
///
/// Every delayed step is one of its routines, so unloading the room drops them all.
class FightWave final : public WaveBehaviour {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Begin() override;
    void OnRevive() override;

private:
    enum class Phase {
        Entering,
        Fighting,
        /// The last enemy has fallen to an item that is still acting.
        VictoryWaiting,
        Won,
        Lost,
    };

    void OnInitialize() override;
    void OnStopped() override;
    /// Reports each battle of `level` that the spawner has no layout for.
    void RefuseUnspawnable(Fields& f, const LevelData& level) const;

    Routine RoomEnterSequence();
    void AnnounceBoss();
    void StartBattle();

    void OnPlayerTurn();
    void DelayPlayerEndTurn();
    Routine DelayedPlayerEndTurn();
    void NextRound();
    Routine DelayRound(float seconds);
    void StopRounds();

    void Victory();
    void CheckForVictory();
    Routine PrepareNextBattle();
    Routine OnLastBattleEnded();

    void Defeat();
    Routine DelayFailure();

    void StartMusic();
    bool IsLastBattle() const;

    Ref<Minigame> _minigame;
    Ref<EnemySpawner> _spawner;
    Ref<PlayMusic> _music;
    Ref<PlayMusic> _bossMusic;

    Ref<FightManager> _fightManager;
    Ref<TurnManager> _turnManager;
    Ref<LevelManager> _levelManager;
    Ref<Player> _player;

    Phase _phase = Phase::Entering;
    /// How many of the room's battles have started.
    int _battleIndex = 0;
    RoutineHandle _endOfTurn;
    RoutineHandle _nextRound;
    RoutineHandle _afterVictory;
};

}  // namespace Korvane
