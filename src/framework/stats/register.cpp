/*
 * Adds the stat components to the type table it is given, the sample one under a qualified name.
 */
#include "engine/data/types.h"
#include "framework/stats/stat_behaviour.h"
#include "framework/stats/views/example.h"
#include "framework/stats/views/stat_view.h"

namespace Korvane {

void RegisterStats(Types& types) {
    types.Add<StatBehaviour>();
    types.Add<StatView>();
    types.Add<Example::Test>("Example.Test");
}

}  // namespace Korvane
