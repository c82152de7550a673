/*
 * Passes each turn start on as one of two events, by the kind of entity.
 */
#include "game/hud/on_turn_changed.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/combat/hero.h"
#include "game/run/turn_manager.h"

namespace Korvane {

void OnTurnChanged::Describe(Fields& f) {
    f("onAllyTurn", onAllyTurn);
    f("onEnemyTurn", onEnemyTurn);
}

void OnTurnChanged::OnWake() {
    // The cast gives null for whatever is not a Hero, which selects onEnemyTurn.
    Singleton::Get<TurnManager>()->onTurnStarted.Add(
        this, [this](Ref<ITurnEntity> entity) { (entity.As<Hero>() ? onAllyTurn : onEnemyTurn).Raise(); });
}

}  // namespace Korvane
