#include "framework/register.h"

#include "framework/korvane.h"

namespace Korvane {

// Each is defined in the register.cpp of its folder.
void RegisterViews(Types& types);
void RegisterWidgets(Types& types);
void RegisterSound(Types& types);

void RegisterFramework(Types& types) {
    RegisterSound(types);
    RegisterWidgets(types);
    RegisterViews(types);
}

}  // namespace Korvane
