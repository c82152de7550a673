/*
 * Adds the pachinko types to the given registry one by one; each is entered only by its own line,
 * so a new type needs another line here.
 */
#include "engine/data/types.h"
#include "game/pachinko/board_parts.h"
#include "game/pachinko/multiplier.h"
#include "game/pachinko/pachinko.h"
#include "game/pachinko/pachinko_slot.h"
#include "game/pachinko/pachinko_wave.h"

namespace Korvane {

void RegisterPachinko(Types& types) {
    types.Add<BoolSwapSprite>();
    types.Add<Bouncer>();
    types.Add<MovingPlatform>();
    types.Add<Multiplier>();
    types.Add<MultiplierSetupSO>();
    types.Add<MultiplierSpreading>();
    types.Add<Pachinko>();
    types.Add<PachinkoMultiplier>();
    types.Add<PachinkoSlot>();
    types.Add<PachinkoWave>();
}

}  // namespace Korvane
