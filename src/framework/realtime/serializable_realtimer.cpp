/*
 * Starts a wrapped countdown from three data fields.
 */
#include "framework/realtime/serializable_realtimer.h"

#include "engine/data/fields.h"

namespace Korvane {

void SerializableRealtimer::Describe(Fields& f) {
    f("hours", _hours, NonNegative);
    f("minutes", _minutes, NonNegative);
    f("seconds", _seconds, NonNegative);
}

void SerializableRealtimer::Start() {
    using namespace std::chrono;
    // The fields are summed without a cap: 0 hours and 90 minutes run for 1 hour 30.
    _timer.Start(hours(_hours) + minutes(_minutes) + seconds(_seconds));
}

}  // namespace Korvane
