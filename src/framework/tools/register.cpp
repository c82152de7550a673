/*
 * Registers with `Types` the sequencer, two of its methods under text names, and the six concrete
 * scalings; the abstract `IScaling` is not among them.
 */
#include "engine/data/types.h"
#include "framework/tools/scaling.h"
#include "framework/tools/sequencer.h"

namespace Korvane {

void RegisterTools(Types& types) {
    types.Add<Sequencer>();
    types.Operation("Sequencer.Execute", &Sequencer::Execute);
    types.Operation("Sequencer.Cancel", &Sequencer::Cancel);

    types.Add<FlatScaling>();
    types.Add<LinearScaling>();
    types.Add<LevelLinearScaling>();
    types.Add<ExpoScaling>();
    types.Add<CurvedScaling>();
    types.Add<DefinedScaling>();
}

}  // namespace Korvane
