#include "framework/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.

void RegisterFramework([[maybe_unused]] Types& types) {}

}  // namespace Korvane
