/*
 * Steers the order and timing of an effect tree. The composites pass the same record on to their
 * actions, so a stack count lowered by ReduceStackAction can end a LoopAction around it. Wait
 * conditions are initialized at the start of a Play and cleaned up at its end, or through Cleanup
 * when the tree is stopped early.
 */
#include "game/effects/flow_actions.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "game/effects/effect.h"
#include "game/effects/wait_conditions.h"

namespace Korvane {

void CompositeAction::Describe(Fields& f) { f("actions", _actions); }

void CompositeAction::OnLoaded(Fields& f) {
    if (Contains(_actions, this)) f.Error("actions", "an action cannot be a part of itself");
    // Children are searched only when nothing is listed; one without an action is skipped.
    if (!_actions.empty()) return;
    for (const SceneObject* child : Owner().Children()) {
        if (const Ref<EffectAction> action = child->Get<EffectAction>()) _actions.push_back(action);
    }
}

Routine MultiAction::Play(SharedEffectData data) {
    for (const Ref<EffectAction>& action : _actions) co_await action->Play(data);
}

void MultiAction::Cleanup() {
    for (const Ref<EffectAction>& action : _actions) action->Cleanup();
}

void RandomAction::OnLoaded(Fields& f) {
    CompositeAction::OnLoaded(f);
    if (_actions.empty()) f.Error("there is no action to choose from");
}

Routine RandomAction::Play(SharedEffectData data) { return Random::Pick(_actions)->Play(std::move(data)); }

void LoopAction::Describe(Fields& f) {
    MultiAction::Describe(f);
    f("waitCondition", _waitCondition);
    f("loopStopCondition", _loopStopCondition);
}

Routine LoopAction::Play(SharedEffectData data) {
    _loopStopCondition->Initialize(data);
    _waitCondition->Initialize(data);

    const auto isOver = [&] { return data->Stack <= 0 || _loopStopCondition->WaitUntil(); };
    while (!isOver()) {
        _waitCondition->Reset();
        // The wait also ends when the loop is over, so it does not hang on a condition that no
        // longer passes; that is why isOver is asked again before playing.
        co_await Until([&] { return _waitCondition->WaitUntil() || isOver(); });
        if (!isOver()) co_await MultiAction::Play(data);
    }
    // An effect cleans its tree up again after this, so Cleanup has to bear a second call.
    Cleanup();
}

void LoopAction::Cleanup() {
    _waitCondition->Cleanup();
    _loopStopCondition->Cleanup();
    MultiAction::Cleanup();
}

void DelayAction::Describe(Fields& f) { f("delay", _delay, NonNegative); }

Routine DelayAction::Play(SharedEffectData) { co_await Seconds(_delay); }

void WaitAction::Describe(Fields& f) { f("waitCondition", _waitCondition); }

Routine WaitAction::Play(SharedEffectData data) {
    _waitCondition->Initialize(data);
    co_await Until([this] { return _waitCondition->WaitUntil(); });
    Cleanup();
}

void WaitAction::Cleanup() { _waitCondition->Cleanup(); }

void ReduceStackAction::Describe(Fields& f) { f("effect", _effect, Optional); }

Routine ReduceStackAction::Play(SharedEffectData data) {
    // The effect's own count leads when one is given. From 3, both the effect and the record end
    // at 2.
    const int stack = (_effect ? _effect->Stack() : data->Stack) - 1;
    if (_effect) _effect->SetStack(stack);
    data->Stack = stack;
    co_await NextFrame();
}

}  // namespace Korvane
