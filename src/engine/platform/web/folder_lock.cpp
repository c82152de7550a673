#include "engine/platform/folder_lock.h"

#include "engine/platform/web/page.h"

namespace Engine {

// A tab cannot wait for the browser's answer here: the page claims the folder before the game starts, and this only
// looks at what it got.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(-1), _heldElsewhere(!Page::HoldsSaves(folder)) {}

// The claim is the page's, which lets go of it with the tab. Not defaulted: the desktop's lock closes its folder.
FolderLock::~FolderLock() {}

}  // namespace Engine
