/*
 * Routines that wait and then despawn, activate or deactivate an object.
 */
#include "framework/behaviours/lifetimes.h"

#include "engine/data/fields.h"
#include "engine/scene/pool.h"

namespace Korvane {

void TimedDespawn::Describe(Fields& f) { f("lifeTime", _lifeTime, Required, NonNegative); }

Routine TimedDespawn::Despawn() {
    // The lifetime starts counting only after this frame has ended.
    co_await EndOfFrame();
    Pool::DespawnAfter(Owner(), _lifeTime);
}

void ActivateAfterDelay::Describe(Fields& f) {
    f("gameObject", _gameObject);
    f("delay", _delay, NonNegative);
}

Routine ActivateAfterDelay::Activate() {
    // Switched off here, so the object need not start out inactive.
    _gameObject->SetActive(false);
    // Real time, so slowing or pausing game time does not hold this back.
    co_await RealSeconds(_delay);
    _gameObject->SetActive(true);
}

void DeactivateAfterTime::Describe(Fields& f) { f("timeToDeactivate", timeToDeactivate, Required, NonNegative); }

Routine DeactivateAfterTime::Deactivate() {
    co_await RealSeconds(timeToDeactivate);
    Owner().SetActive(false);
}

}  // namespace Korvane
