/*
 * Suspends a routine until `Complete` sets the flag.
 */
#include "framework/tools/a_waitable.h"

namespace Korvane {

Routine AWaitable::Wait() {
    complete = false;
    co_await Until([this] { return complete; });
}

}  // namespace Korvane
