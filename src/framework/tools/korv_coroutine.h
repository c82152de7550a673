#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/routines/routine.h"
#include "framework/korvane.h"

namespace Engine {
class Component;
}

/// Ways of combining routines.
namespace Korvane::KorvCoroutine {

/// Starts all of `routines` on `host` and ends when all have ended; after one frame when there are none.
Routine RunParallel(Ref<Component> host, std::vector<Routine> routines);

/// Work that yields a value at each step, and nothing once it has ended.
template <class T>
using Yielding = std::function<std::optional<T>()>;

/// Steps `routine` once a frame, then hands the last value it yielded to `output`. Untyped work yields `std::any`.
template <class T, class Yielded = T>
Routine Run(Yielding<std::type_identity_t<Yielded>> routine, std::function<void(T)> output) {
    T last{};
    for (std::optional<Yielded> value = routine(); value; value = routine()) {
        last = std::any_cast<T>(std::any(*value));
        co_await NextFrame();
    }
    Call(output, last);
}

}  // namespace Korvane::KorvCoroutine
