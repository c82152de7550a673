#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane::Sequencers {

/// One step of a list that a `Sequencer` plays on a `T`.
template <class T>
class ISequence {
public:
    /// The routine ends when the step is done.
    virtual Routine Apply(T data) = 0;

protected:
    ~ISequence() = default;
};

/// Plays steps on a `T`, one after another.
template <class T>
class Sequencer : public Component {
public:
    virtual void Play(T data, Callback onEnd) = 0;

    /// Ends the current step where it is, without calling `onEnd`.
    virtual void Stop() { StopAllRoutines(); }

protected:
    using Steps = std::vector<ISequence<T>*>;

    void OnDisable() override { Stop(); }

    virtual Routine PlaySequence(Steps steps, T data) {
        for (ISequence<T>* step : steps) co_await step->Apply(data);
    }

    virtual Routine PlaySequence(Steps steps, T data, Callback onEnd) {
        co_await PlaySequence(steps, data);
        Call(onEnd);
    }
};

}  // namespace Korvane::Sequencers
