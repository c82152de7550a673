/*
 * Claims the folder with an `flock` that does not wait and lasts until the descriptor is closed.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

// `O_CLOEXEC` keeps programs started by the game from inheriting the claim and outliving it.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _heldElsewhere(_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace Engine
