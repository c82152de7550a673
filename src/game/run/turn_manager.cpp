/*
 * Plays a battle's rounds turn by turn. Entities are kept sorted by priority, and a round walks
 * its own copy of that list, so joining or leaving does not shift the index. Each turn's
 * completion leads to the next turn, until the copy runs out or a cancel ends the round.
 */
#include "game/run/turn_manager.h"

#include "engine/core/collections.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void TurnManager::OnWake() { Singleton::Set(this); }

void TurnManager::Subscribe(TurnEntity& entity) {
    if (IsEnrolled(entity)) return;
    const auto playsLater = [&](const TurnEntity* other) { return other->Priority < entity.Priority; };
    // Equal priorities keep their order of joining: with 5, 3 and 3 enrolled, another 3 goes last
    // and a 4 goes right after the 5.
    _entities.emplace(std::find_if(_entities.begin(), _entities.end(), playsLater), entity);
}

void TurnManager::Unsubscribe(TurnEntity& entity) { RemoveFirst(_entities, &entity); }

void TurnManager::StartRound() {
    _turns = _entities;
    _currentEntity = nullptr;
    _currentEntityIndex = -1;
    _round = Round::Running;
    ++_turnNumber;
    onRoundStarted.Raise();
    NextTurn();
}

void TurnManager::NextTurn() {
    if (SAFE_LOCK) return;
    ++_turnNumber;
    if (_currentEntity) onTurnEnded.Raise(_currentEntity->Entity);

    if (_round == Round::EndedByCancel) return;
    if (_round == Round::Cancelled) {
        // Set before the round ends, so that further completions from cancelled entities do not
        // end it twice.
        _round = Round::EndedByCancel;
        return OnRoundEnded();
    }
    while (++_currentEntityIndex < Count(_turns)) {
        // Skips those who left after the round began.
        if (IsEnrolled(_turns[_currentEntityIndex])) return BeginTurn(*_turns[_currentEntityIndex]);
    }
    OnRoundEnded();
}

void TurnManager::Cancel() {
    _round = Round::Cancelled;
    for (const Ref<TurnEntity> entity : std::vector(_entities)) entity->Cancel();
}

Ref<ITurnEntity> TurnManager::CurrentEntity() const { return _currentEntity ? _currentEntity->Entity : nullptr; }

void TurnManager::BeginTurn(TurnEntity& entity) {
    const int turn = _turnNumber;
    _currentEntity = entity;
    for (const Ref<TurnEntity> other : std::vector(_turns)) {
        if (other != &entity && IsEnrolled(other)) other->WaitTurn(entity.Entity);
    }
    onTurnStarted.Raise(entity.Entity);

    // A listener may have decided the battle.
    if (_round != Round::Running) return NextTurn();
    entity.PlayTurn([self = Ref(this), turn] {
        if (self) self->Complete(turn);
    });
}

void TurnManager::Complete(int turn) {
    // While the round runs, a turn completes once: the first call for turn 7 raises the number to
    // 8, and a second is ignored.
    if (turn == _turnNumber || _round != Round::Running) NextTurn();
}

bool TurnManager::IsEnrolled(Ref<TurnEntity> entity) const { return entity && Contains(_entities, entity); }

}  // namespace Korvane
