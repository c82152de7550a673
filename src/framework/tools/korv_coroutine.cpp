/*
 * Runs several routines side by side on one host and ends after the last of them.
 */
#include "framework/tools/korv_coroutine.h"

#include "engine/scene/component.h"

namespace Korvane::KorvCoroutine {

Routine RunParallel(Ref<Component> host, std::vector<Routine> routines) {
    if (routines.empty()) co_await NextFrame();
    std::vector<RoutineHandle> started;
    started.reserve(routines.size());
    // All are started before the first wait; waiting inside this loop would run them one after
    // another.
    for (Routine& routine : routines) started.push_back(host->StartRoutine(std::move(routine)));
    for (const RoutineHandle& handle : started) co_await handle;
}

}  // namespace Korvane::KorvCoroutine
