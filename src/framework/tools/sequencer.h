#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/tools/sequence.h"

namespace Korvane {

/// Runs the steps of `sequence` one after another, a frame apart at the least.
class Sequencer : public Component, public ISequence {
public:
    void Describe(Fields& f) override;

    Event<>& onStart() override { return _onStart; }
    /// Raised at the end of a run and by every `Cancel`, also on one that never started.
    Event<>& onComplete() override { return _onComplete; }

    /// Ignored during a run.
    void Execute() override;

    /// Stops the run and clears every step.
    void Cancel() override;

protected:
    virtual Routine Run();

private:
    std::vector<std::unique_ptr<IAction>> _sequence;
    Event<> _onStart;
    Event<> _onComplete;
    RoutineHandle _run;
};

}  // namespace Korvane
