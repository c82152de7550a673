/*
 * Counts down by the caller's `deltaTime` and calls `Complete` on the update that reaches zero,
 * not on later ones.
 */
#include "framework/tools/timer.h"

#include "engine/data/fields.h"

namespace Korvane {

void Timer::Describe(Fields& f) { f("Duration", Duration, NonNegative); }

void Timer::Update(float deltaTime) {
    if (IsComplete()) return;
    Value -= deltaTime;
    if (IsComplete()) Complete();
}

}  // namespace Korvane
