/*
 * Turns events of the fight into a flag that a waiting action can poll. `Initialize` stores the
 * effect data, lowers the flag and lets the subclass subscribe through `Listen`; its handlers
 * raise the flag, which stays up until `Reset`. `Cleanup` ends the listening but leaves the flag
 * as it is.
 */
#include "game/effects/wait_conditions.h"

#include "engine/data/fields.h"
#include "framework/tools/singleton.h"
#include "game/claw/item_manager.h"
#include "game/combat/character.h"
#include "game/combat/fight_manager.h"
#include "game/combat/health.h"
#include "game/run/turn_manager.h"

namespace Korvane {

void WaitCondition::Initialize(SharedEffectData data) {
    // Drops earlier subscriptions, so that initializing again does not listen twice.
    Cleanup();
    // Stored before `StartListening`, where some conditions already read the target.
    _data = std::move(data);
    Reset();
    StartListening();
}

void WaitCondition::Cleanup() {
    // The list is emptied first, so a second call finds nothing to remove. An event lives inside
    // its holder, so its pointer is used only while the holder is there.
    for (const auto& [holder, event] : std::exchange(_subscriptions, {})) {
        if (holder) event->RemoveAll(this);
    }
}

void ActionWaitCondition::StartListening() {
    FightManager& fight = *Singleton::Get<FightManager>();
    Listen(fight, fight.onActionEnded, [this](Ref<Character> actor) {
        if (actor == _data->Target) Pass();
    });
}

void BattleEndWaitCondition::StartListening() {
    FightManager& fight = *Singleton::Get<FightManager>();
    Listen(fight, fight.onBattleEnded, &WaitCondition::Pass);
}

void DodgeWaitCondition::StartListening() { Listen(*_data->Target, _data->Target->onDodged, &WaitCondition::Pass); }

void ItemPlayedWaitCondition::StartListening() {
    ItemManager& items = *Singleton::Get<ItemManager>();
    Listen(items, items.onItemActionStarted, &WaitCondition::Pass);
}

void TakeDamageWaitCondition::StartListening() {
    Health& health = *_data->Target->Health;
    // `onHealthChanged` carries only the amount, so who dealt the hit is noted here beforehand. A
    // change of -5 after the target hit itself does not pass.
    Listen(health, health.onBeforeTakeDamage,
           [this](const Character& target, const Character& dealer, float) { _isNotSelf = &target != &dealer; });
    Listen(health, health.onHealthChanged, [this](float change) {
        if (change < 0 && _isNotSelf) Pass();
    });
}

void TurnWaitCondition::Describe(Fields& f) {
    f("turn", _turn);
    f("target", _target);
}

void TurnWaitCondition::StartListening() {
    TurnManager& turns = *Singleton::Get<TurnManager>();
    Listen(turns, _turn == OnTurn::Started ? turns.onTurnStarted : turns.onTurnEnded, [this](Ref<ITurnEntity> entity) {
        const Ref<Character> awaited = _target == Target::Target ? _data->Target : _data->Source;
        if (awaited && entity == awaited->Turn->Entity) Pass();
    });
}

}  // namespace Korvane
