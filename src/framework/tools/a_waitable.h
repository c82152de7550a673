#pragma once

#include "engine/routines/routine.h"
#include "framework/korvane.h"

namespace Korvane {

/// The base of a step that waits until it is told to complete. It must outlive its wait.
class AWaitable {
public:
    /// Waits for the next `Complete`: one that came before the wait began is forgotten.
    Routine Wait();
    void Complete() { complete = true; }

protected:
    ~AWaitable() = default;

    bool complete = false;
};

}  // namespace Korvane
