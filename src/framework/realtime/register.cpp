/*
 * Registers the connection record, both schedulers and two operations on countdown components.
 */
#include "engine/data/types.h"
#include "framework/realtime/real_time.h"
#include "framework/realtime/realtime_event.h"
#include "framework/realtime/reset_scheduler.h"

namespace Korvane {

void RegisterRealtime(Types& types) {
    types.Add<RealTime>().Order(-10);
    types.Add<Daily>();
    types.Add<Weekly>();
    // Both operations are virtual, so a call reaches the derived component's override.
    types.Operation("RealtimeEvent.StartTimer", &RealtimeEvent::StartTimer);
    types.Operation("RealtimeEvent.Complete", &RealtimeEvent::Complete);
}

}  // namespace Korvane
