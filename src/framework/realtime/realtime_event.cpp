#include "framework/realtime/realtime_event.h"

#include "engine/data/fields.h"

namespace Korvane {

void RealtimeEvent::Describe(Fields& f) { f("saveKey", _saveKey, NotEmpty); }

void RealtimeEvent::OnWake() { _timer = std::make_unique<RealTimer>(_saveKey); }

// A whole second makes it look at the clock, so that its labels are right from the first frame.
void RealtimeEvent::OnEnable() { _timer->Update(1); }

void RealtimeEvent::OnUpdate() { _timer->Update(Time::Delta()); }

void RealtimeEvent::Complete() {
    if (_timer && !_timer->IsComplete()) _timer->Complete();
}

}  // namespace Korvane
