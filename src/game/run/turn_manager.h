#pragma once

#include <vector>

#include "game/run/turn_entity.h"

namespace Korvane {

/// The round loop of a battle: every enrolled participant gets one turn, in descending priority.
///
/// Nothing times out: a participant that never completes its turn stalls the round.
class TurnManager final : public Component {
public:
    /// Among equal priorities, the one enrolled first plays first. A newcomer plays from the next round on.
    void Subscribe(TurnEntity& entity);
    void Unsubscribe(TurnEntity& entity);

    void StartRound();

    /// Ends the turn under way and begins the next one, or ends the round.
    void NextTurn();

    /// Cancels every participant. The first completion after it ends the round; later ones only raise `onTurnEnded`.
    void Cancel();

    Ref<ITurnEntity> CurrentEntity() const;
    bool IsCharacterTurn(Ref<ITurnEntity> character) const { return character && character == CurrentEntity(); }
    void OnRoundEnded() { onRoundEnded.Raise(); }

    Event<> onRoundStarted;
    Event<> onRoundEnded;
    Event<Ref<ITurnEntity>> onTurnStarted;
    Event<Ref<ITurnEntity>> onTurnEnded;

    /// Holds the loop still while the application is paused or on its way out.
    bool SAFE_LOCK = false;

private:
    enum class Round { Running, Cancelled, EndedByCancel };

    void OnWake() override;
    void OnDestroy() override { SAFE_LOCK = true; }
    void OnApplicationQuit() override { SAFE_LOCK = true; }
    void OnApplicationPause(bool paused) override { SAFE_LOCK = paused; }

    void BeginTurn(TurnEntity& entity);
    void Complete(int turn);
    bool IsEnrolled(Ref<TurnEntity> entity) const;

    std::vector<Ref<TurnEntity>> _entities;
    std::vector<Ref<TurnEntity>> _turns;
    Ref<TurnEntity> _currentEntity;
    int _currentEntityIndex = -1;
    Round _round = Round::Running;

    /// Moves on whenever a turn ends, which tells a late completion from that of the turn under way.
    int _turnNumber = 0;
};

}  // namespace Korvane
