#include "engine/platform/folders.h"

namespace Engine {

// The page packs the game's files at the top of its file system, laid out as in the project, and makes the sounds
// there while it runs.
Folders::Folders() : executable("/"), data("/data"), art("/assets/art"), sounds("/sounds") {}

}  // namespace Engine
