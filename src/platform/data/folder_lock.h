#pragma once

#include <filesystem>
#include <string>

namespace tw {

// An exclusive lock on a folder, held for the life of the object: a lock file in it,
// locked with flock(2). The kernel drops the lock when the process ends, however it ends,
// so a crashed run never leaves the folder locked.
class FolderLock {
  public:
    static constexpr const char* kFileName = "tarnwick.lock";

    enum class Status { Locked, Busy, Failed };

    // Tries once, without waiting. Busy: another process holds it; Failed: the lock file
    // could not be opened or locked (error() says why).
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status status() const { return status_; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    Status status_ = Status::Failed;
    std::string error_;
};

}  // namespace tw
