#pragma once

#include "engine/core/event.h"
#include "engine/data/described.h"
#include "engine/routines/routine.h"
#include "framework/korvane.h"

namespace Korvane {

/// One step of a `Sequencer` or a tutorial.
class IAction : public Record {
public:
    /// Performs the step, and ends when it is done.
    virtual Routine Launch() = 0;

    /// Undoes or tidies the step. It is also called on one that never ran.
    virtual void Clear() = 0;

    /// Whether its last run ended without doing what it is there for. The steps after it would tell of what did not
    /// happen, so a tutorial stops there.
    virtual bool GaveUp() const { return false; }
};

/// A trigger. It serves one callback, so `Clear` needs no telling which.
class ILauncher : public Record {
public:
    /// From now on, calls `callback` whenever it fires.
    virtual void Initialize(Callback callback) = 0;
    virtual void Clear() = 0;
};

/// Something that runs from `Execute` until it ends or is cancelled.
class ISequence {
public:
    virtual Event<>& onStart() = 0;
    virtual Event<>& onComplete() = 0;
    virtual void Execute() = 0;
    virtual void Cancel() = 0;

protected:
    ~ISequence() = default;
};

}  // namespace Korvane
