/*
 * Registers the analytics component with the engine's types, at order -20.
 */
#include "engine/data/types.h"
#include "game/analytics/plexaro_events.h"

namespace Korvane {

void RegisterAnalytics(Types& types) { types.Add<PlexaroEvents>().Order(-20); }

}  // namespace Korvane
