#pragma once

#include <vector>

#include "game/effects/effect_action.h"

namespace Korvane {

class Effect;
class WaitCondition;

/// An action made of others: those that `actions` lists or, when it lists none, the first action of each child.
class CompositeAction : public EffectAction {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

protected:
    std::vector<Ref<EffectAction>> _actions;
};

/// Plays its actions one after the other.
class MultiAction : public CompositeAction {
public:
    Routine Play(SharedEffectData data) override;
    void Cleanup() override;
};

/// Plays one of its actions and never cleans it up, so none of them may leave a listener or a modifier behind.
class RandomAction final : public CompositeAction {
public:
    void OnLoaded(Fields& f) override;
    Routine Play(SharedEffectData data) override;
};

/// Plays its actions each time `waitCondition` passes, until `loopStopCondition` has passed or the stacks run out.
/// A pass that comes while the actions play is lost.
class LoopAction final : public MultiAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;
    void Cleanup() override;

private:
    Ref<WaitCondition> _waitCondition;
    Ref<WaitCondition> _loopStopCondition;
};

/// Waits `delay` seconds of game time.
class DelayAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    float _delay = 0;
};

/// Waits until `waitCondition` passes, and holds up the item or the turn that plays it for as long.
class WaitAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;
    void Cleanup() override;

private:
    Ref<WaitCondition> _waitCondition;
};

/// Takes one stack off the record and, when given, off the `effect` whose tree this is.
class ReduceStackAction final : public EffectAction {
public:
    void Describe(Fields& f) override;
    Routine Play(SharedEffectData data) override;

private:
    Ref<Effect> _effect;
};

}  // namespace Korvane
