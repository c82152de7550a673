/*
 * Keeps the list of a fighter's active effects. AddEffect either changes the count of one already
 * held or spawns, shows and plays a new instance. An effect leaves by its own end or by Stop, and
 * both come back through the callback given to Play, which takes it off the list and returns it to
 * the pool.
 */
#include "game/effects/effectable.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "game/combat/character.h"
#include "game/combat/health.h"
#include "game/effects/effect.h"
#include "game/effects/views/effect_view.h"

namespace Korvane {

void Effectable::Describe(Fields& f) {
    f("viewPrefab", _viewPrefab, Template);
    f("effectsContainer", _effectsContainer);
}

Ref<Effect> Effectable::Find(std::string_view guid) const {
    const auto found =
        std::find_if(_effects.begin(), _effects.end(), [&](const Effect* effect) { return effect->GUID == guid; });
    return found == _effects.end() ? nullptr : *found;
}

void Effectable::AddEffect(Character& source, Character& target, Ref<Effect> effect, int stack) {
    if (!IsLive() || target.Health->IsDead()) return;
    if (const Ref<Effect> active = Find(effect->GUID)) {
        // Repeated doubling can reach the end of int, where the sum has to stop.
        if (active->Stackable) return SetStack(*active, RoundToInt(static_cast<double>(active->Stack()) + stack));
        // Stop runs the callback at once, so the old instance is off the list before the new one
        // goes on.
        if (active->Overridable) active->Stop();
    }

    const Ref<Effect> added = Pool::Spawn(effect, &Owner());
    _effects.push_back(added);
    added->SetStack(stack);
    added->Display(_viewPrefab, *_effectsContainer);
    added->Play(source, target, [this, added] { RemoveEffect(*added); });
}

void Effectable::SetStack(Effect& effect, int stack) {
    effect.RestartOnApply ? effect.Restart(stack) : effect.SetStack(stack);
}

void Effectable::MultiplyEffectStack(std::string_view guid, float multiplier) {
    const Ref<Effect> effect = Find(guid);
    if (effect) SetStack(*effect, RoundToInt(static_cast<float>(effect->Stack()) * multiplier));
}

void Effectable::RemoveEffectStack(std::string_view guid, int amount) {
    // Clamped at 0, so 3 less 5 leaves 0, and RestartOnApply plays no part here.
    if (const Ref<Effect> effect = Find(guid)) effect->RemoveStack(amount);
}

void Effectable::RemoveEffect(std::string_view guid) {
    if (const Ref<Effect> effect = Find(guid)) effect->Stop();
}

void Effectable::RemoveEffect(Effect& effect) {
    RemoveFirst(_effects, &effect);
    Pool::Despawn(effect.Owner());
}

void Effectable::Clear() {
    // Each Stop takes an entry out of _effects, so the loop walks a copy.
    const std::vector<Ref<Effect>> newestFirst(_effects.rbegin(), _effects.rend());
    for (Effect* effect : newestFirst) effect->Stop();
}

}  // namespace Korvane
