/*
 * Binds two names directly to member functions, then passes the same `types` through the
 * registration function of each engine folder in turn.
 */
#include "engine/register.h"

#include "engine/data/types.h"
#include "engine/scene/component.h"

namespace Engine {

// Each is defined in the register.cpp of its folder.
void RegisterAnimation(Types& types);
void RegisterAudio(Types& types);
void RegisterInterface(Types& types);
void RegisterLocalization(Types& types);
void RegisterPhysics(Types& types);
void RegisterRender(Types& types);

void RegisterEngine(Types& types) {
    // Data uses the string, so renaming the C++ method need not change it.
    types.Operation("SceneObject.SetActive", &SceneObject::SetActive);
    types.Operation("Component.SetEnabled", &Component::SetEnabled);
    RegisterAnimation(types);
    RegisterAudio(types);
    RegisterInterface(types);
    RegisterLocalization(types);
    RegisterPhysics(types);
    RegisterRender(types);
}

}  // namespace Engine
