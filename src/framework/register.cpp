#include "framework/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterSound(Types& types);

void RegisterFramework(Types& types) { RegisterSound(types); }

}  // namespace Korvane
