/*
 * Derives the folders from Linux's link to the running program: `/p/build/game` gives `/p/build`
 * and `/p/data`.
 */
#include "engine/platform/folders.h"

namespace Engine {

Folders::Folders()
    : executable(std::filesystem::read_symlink("/proc/self/exe").parent_path()),
      data(executable.parent_path() / "data"),
      art(executable.parent_path() / "assets" / "art"),
      sounds(executable / "sounds") {}

}  // namespace Engine
