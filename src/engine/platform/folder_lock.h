#pragma once

#include <filesystem>

namespace Engine {

/// Claims a folder for as long as it lives. The system drops the claim of a process that dies, so none is ever stale.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False also for a folder that cannot be locked at all.
    bool IsHeldElsewhere() const { return _heldElsewhere; }

private:
    /// The browser's build holds the claim in its page instead.
    [[maybe_unused]] int _descriptor;
    bool _heldElsewhere;
};

}  // namespace Engine
