#pragma once

#include "engine/prefs/json.h"

/// The answers to the commands that only look. Each is an object, and is defined in a file of its own name.
namespace Playtest {

Engine::Json UiReport();
Engine::Json StateReport();
Engine::Json CatalogReport();

}  // namespace Playtest
