/*
 * Fills an enemy's card with its icon, name and health, and with a row for each action and effect
 * that has something to show. The rows are spawned from the pool and kept in two lists, through
 * which `ClearInfos` gives them back. Nothing here follows the enemy afterwards, so a change in
 * its health or effects shows only after another `Initialize`.
 */
#include "game/hud/enemy_view.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/pooled_views.h"
#include "game/combat/character.h"
#include "game/combat/enemy.h"
#include "game/combat/enemy_action_sequencer.h"
#include "game/combat/health.h"
#include "game/effects/effect.h"
#include "game/effects/effectable.h"

namespace Korvane {

void EffectInfoView::Describe(Fields& f) {
    f("icon", _icon);
    f("stack", _stack);
    f("description", _description);
}

void EffectInfoView::Initialize(const Effect& effect) {
    _icon->SetSprite(effect.Icon);
    _stack->SetText(ToString(effect.Stack()));
    _description->SetText(effect.LocalizedDescription());
}

void EnemyActionInfoView::Describe(Fields& f) {
    f("icon", _icon);
    f("description", _description);
}

void EnemyActionInfoView::Initialize(const EnemyActionSequencer& action) {
    _icon->SetSprite(action.Icon);
    _description->SetText(action.Description());
}

void EnemyView::Describe(Fields& f) {
    f("name", _name);
    f("health", _health);
    f("icon", _icon);
    f("effectContainer", _effectContainer);
    f("actionContainer", _actionContainer);
    f("effectInfoPrefab", _effectInfoPrefab, Template);
    f("enemyActionInfoPrefab", _enemyActionInfoPrefab, Template);
}

void EnemyView::Initialize(const Enemy& enemy) {
    const Health& health = *enemy.Character->Health;
    _icon->SetSprite(enemy.Icon);
    _name->SetText(enemy.LocalizedName());
    _health->SetText(FillIn("{0}/{1}", health.Value(), health.MaxValue()));
    // Must come before the listing, or the new rows would join those of the enemy shown before.
    ClearInfos();
    ListActions(enemy);
    ListEffects(enemy);
}

void EnemyView::ClearInfos() {
    DespawnAll(_views);
    DespawnAll(_actionViews);
}

void EnemyView::ListActions(const Enemy& enemy) {
    for (const Ref<EnemyActionSequencer>& action : enemy.CurrentActions()) {
        // A row needs both an icon and a text. An action that lacks either is left off the card,
        // though it is still among the enemy's current actions.
        if (!action->Icon || action->Description().empty()) continue;
        _actionViews.emplace_back(Pool::Spawn(_enemyActionInfoPrefab, _actionContainer))->Initialize(*action);
    }
}

void EnemyView::ListEffects(const Enemy& enemy) {
    for (const Ref<Effect>& effect : enemy.Character->Effectable().Effects()) {
        // The same rule as for actions. The stack is not tested, so an effect with a stack of 0
        // would still get its row.
        if (!effect->Icon || effect->LocalizedDescription().empty()) continue;
        _views.emplace_back(Pool::Spawn(_effectInfoPrefab, _effectContainer))->Initialize(*effect);
    }
}

}  // namespace Korvane
