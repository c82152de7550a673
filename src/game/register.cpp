#include "game/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterClaw(Types& types);
void RegisterRun(Types& types);

void RegisterGame(Types& types) {
    RegisterClaw(types);
    RegisterRun(types);
}

}  // namespace Korvane
