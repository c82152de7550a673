#include "game/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.

void RegisterGame([[maybe_unused]] Types& types) {}

}  // namespace Korvane
