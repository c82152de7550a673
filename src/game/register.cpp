#include "game/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterRun(Types& types);

void RegisterGame(Types& types) { RegisterRun(types); }

}  // namespace Korvane
