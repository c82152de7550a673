#include "engine/data/types.h"
#include "game/collection/collection_manager.h"

namespace Korvane {

void RegisterCollection(Types& types) { types.Add<CollectionManager>().Order(-1); }

}  // namespace Korvane
