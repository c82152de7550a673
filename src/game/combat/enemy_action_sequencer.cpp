/*
 * Wraps one effect action as an enemy's move, with the texts that announce it and a count of its
 * runs. The values found below the action fill the placeholders of the texts, and the buffs among
 * them let later signs foresee their gains. Loading checks the placeholders against the number of
 * values, enabling collects the values and resets the count, and playing raises it.
 */
#include "game/combat/enemy_action_sequencer.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/localization/fill_in.h"
#include "game/combat/character.h"
#include "game/effects/combat_actions.h"
#include "game/effects/presentation_actions.h"
#include "game/hud/action_view.h"

namespace Korvane {

void EnemyActionSequencer::Describe(Fields& f) {
    f("RunOnce", RunOnce);
    f("Icon", Icon);
    f("stackFormat", _stackFormat);
    f("description", _description);
    f("localizationKey", _localizationKey);
    f("action", _action);
}

// A placeholder without a value would reach the player as it is written.
void EnemyActionSequencer::OnLoaded(Fields& f) {
    if (!_action) return;
    const size_t given = _action->Owner().GetAllInChildren<IEffectValue>().size();
    const auto refuse = [&](std::string_view key, std::string_view format) {
        const std::set<size_t> wanted = PlaceholdersOf(format);
        // Placeholders count from 0, so the highest must stay below the number of values: with 2
        // values, {1} passes and {2} is refused.
        if (wanted.empty() || *wanted.rbegin() < given) return;
        f.Error(key, fmt::format("asks for {{{}}}, but the move gives {}", *wanted.rbegin(),
                                 given == 1 ? "1 value" : fmt::format("{} values", given)));
    };
    refuse("stackFormat", _stackFormat);
    const std::string* description = PerGame<Localization>().Find(_localizationKey);
    if (description) refuse("localizationKey", *description);
}

void EnemyActionSequencer::OnEnable() {
    // A new life from the pool may play a `RunOnce` move again.
    _runs = 0;
    // Collected in the same way as in `OnLoaded`, so the check there holds for these values.
    _values = _action->Owner().GetAllInChildren<IEffectValue>();
}

void EnemyActionSequencer::Initialize(Character& character) { _character = character; }

void EnemyActionSequencer::Announce(ActionView& view) const { view.Init(Icon, Format()); }

void EnemyActionSequencer::Foresee(Character& self, const Object& lender) const {
    // What a projectile carries lands on another, though its actions aim at "Self": the one that it hits.
    if (_action->Owner().GetInChildren<ProjectileAction>(SceneObject::Search::All)) return;
    for (const Ref<IEffectValue>& value : _values) {
        if (const Ref<BuffAction> buff = value.As<BuffAction>()) buff->Foresee(self, lender);
    }
}

std::string EnemyActionSequencer::GetDescription(std::string_view format) const {
    return FillInValues(format, _values, _character);
}

Routine EnemyActionSequencer::Play(SharedEffectData data) {
    // Counted before playing, so a `RunOnce` move that is cancelled halfway is spent as well.
    ++_runs;
    co_await _action->Play(data);
    _action->Cleanup();
}

void EnemyActionSequencer::Cancel() {
    StopAllRoutines();
    // A cancelled `Play` does not reach its own cleanup, so it is done here.
    _action->Cleanup();
}

}  // namespace Korvane
