/*
 * Runs one status effect from Play to its end and keeps its stack count, shared record and icon in
 * step. Run plays the tree and then calls CleanUp; Stop gets there early. The count has to be set
 * before Play, which copies it into the new record.
 */
#include "game/effects/effect.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"
#include "game/combat/character.h"
#include "game/effects/views/effect_view.h"

namespace Korvane {

void Effect::Describe(Fields& f) {
    f("GUID", GUID, NotEmpty);
    f("Icon", Icon);
    f("Description", Description);
    f("localizationKey", _localizationKey);
    f("Stackable", Stackable);
    f("Overridable", Overridable);
    f("RestartOnApply", RestartOnApply);
    f("action", _action);
}

void Effect::SetStack(int stack) {
    const int change = stack - std::exchange(_stack, stack);
    if (_data) _data->Stack = stack;
    onStackUpdate.Raise(change);
}

void Effect::Display(Ref<EffectView> viewPrefab, SceneObject& container) {
    View = Icon ? Pool::Spawn(viewPrefab, &container) : nullptr;
    if (View) View->Initialize(*this);
}

void Effect::Play(Character& source, Character& target, Callback onEnd) {
    _onEnd = std::move(onEnd);
    _data = EffectData::Make(source, target, _stack);
    StartRoutine(Run());
}

void Effect::Restart(int stack) {
    // Stopped first, so that Run does not reach CleanUp and end the effect.
    StopAllRoutines();
    _action->Cleanup();
    SetStack(stack);
    StartRoutine(Run());
}

void Effect::Stop() {
    StopAllRoutines();
    CleanUp();
}

void Effect::CleanUp() {
    _action->Cleanup();
    SetStack(0);
    _data = nullptr;
    // Emptied before the call, so a second CleanUp does not report the end again.
    Call(std::exchange(_onEnd, nullptr));
    if (const Ref<EffectView> view = std::exchange(View, nullptr)) {
        view->CleanUp();
        Pool::Despawn(view->Owner());
    }
}

Routine Effect::Run() {
    co_await _action->Play(_data);
    CleanUp();
}

}  // namespace Korvane
