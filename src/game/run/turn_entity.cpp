/*
 * Links a fighter to the turn manager and passes turn calls on to it, keeping a copy of the
 * completion so that a cancelled turn still ends.
 */
#include "game/run/turn_entity.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/run/turn_manager.h"

namespace Korvane {

void TurnEntity::Describe(Fields& f) { f("Priority", Priority); }

void TurnEntity::OnWake() { Entity = Owner().Get<ITurnEntity>(); }

void TurnEntity::OnDisable() {
    // Comes first, because cancelling may start the next turn at once, and this entity must no
    // longer count as enrolled by then.
    Unsubscribe();
    Cancel();
}

void TurnEntity::Subscribe() {
    if (const Ref<TurnManager> turns = Singleton::Get<TurnManager>()) turns->Subscribe(*this);
}

void TurnEntity::Unsubscribe() {
    if (const Ref<TurnManager> turns = Singleton::Get<TurnManager>()) turns->Unsubscribe(*this);
}

void TurnEntity::PlayTurn(Callback onComplete) {
    _onComplete = onComplete;
    Entity->PlayTurn(std::move(onComplete));
}

void TurnEntity::WaitTurn(Ref<ITurnEntity> entity) {
    _onComplete = nullptr;
    Entity->WaitForTurn(entity);
}

void TurnEntity::Cancel() {
    Entity->Cancel();
    Call(_onComplete);
}

}  // namespace Korvane
