/*
 * Looks a name up in SDL's key table and returns SDL's own spelling.
 */
#include "engine/platform/key_name.h"

#include <SDL_keyboard.h>

namespace Engine {

std::string KeyName(const std::string& name) { return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str())); }

}  // namespace Engine
