#include "engine/data/types.h"
#include "framework/stats/stat_behaviour.h"

namespace Korvane {

void RegisterStats(Types& types) { types.Add<StatBehaviour>(); }

}  // namespace Korvane
