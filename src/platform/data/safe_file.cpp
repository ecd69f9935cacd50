#include "platform/data/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace tw {
namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Writes all of `bytes`, resuming after partial writes and signals.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Failing here is not fatal: the new content is in place,
// but a power cut might still bring back the old file, so it is said.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("Could not open folder " + folder.string() +
                     " to make the write durable: " + ErrnoText(errno));
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL) {
        Log::Warning("Could not sync folder " + folder.string() + ": " + ErrnoText(errno));
    }
    ::close(fd);
}

// Renames without replacing an existing target; false with errno set when it did not.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link fails when the target exists.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / (path.filename().string() + ".tmp-XXXXXX")).string();

    auto fail = [&](const std::string& step, int err, bool removeTemp) {
        if (removeTemp) ::unlink(temp.c_str());
        Log::Error("Could not write " + path.string() + " (" + step + "): " + ErrnoText(err));
        return false;
    };

    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail("create temporary file", errno, false);
    if (!WriteAll(fd, bytes)) {
        int err = errno;
        ::close(fd);
        return fail("write", err, true);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("flush", err, true);
    }
    if (::close(fd) != 0) return fail("close", errno, true);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replace", errno, true);
    SyncFolder(folder);
    return true;
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view tag) {
    // The bound only stops an endless loop on a folder that refuses every name.
    const std::string base = path.string() + "." + std::string(tag) + "-";
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        std::filesystem::path target = base + std::to_string(n);
        if (RenameNoReplace(path, target)) return target;
        if (errno != EEXIST) {
            Log::Error("Could not move " + path.string() + " aside: " + ErrnoText(errno));
            return std::nullopt;
        }
    }
    Log::Error("Could not move " + path.string() + " aside: no free name");
    return std::nullopt;
}

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileReadResult result;
    auto fail = [&](FileReadResult::Status status, const std::string& why) {
        result.status = status;
        result.error = why;
        result.bytes.clear();
        return result;
    };
    using Status = FileReadResult::Status;

    // The type first: opening a pipe waits for a writer, and some devices act on open.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return result;  // Missing
        return fail(Status::Unopenable, ErrnoText(errno));
    }
    if (!S_ISREG(st.st_mode)) return fail(Status::Error, "not a regular file");
    // Without waiting, in case the name was replaced by something else in between.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return result;  // Missing
        return fail(Status::Unopenable, ErrnoText(errno));
    }
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return fail(Status::Error, ErrnoText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(Status::Error, "not a regular file");
    }
    // Reads in chunks up to the limit rather than trusting the size reported up front.
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(Status::Error, ErrnoText(err));
        }
        if (n == 0) break;
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(Status::Error, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = Status::Ok;
    return result;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              const std::vector<std::string>& names) {
    // The six characters mkostemp puts in place of "XXXXXX".
    auto isTemporaryOf = [](std::string_view entry, const std::string& name) {
        const std::string prefix = name + ".tmp-";
        if (entry.size() != prefix.size() + 6 || entry.substr(0, prefix.size()) != prefix) {
            return false;
        }
        for (char c : entry.substr(prefix.size())) {
            if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        }
        return true;
    };
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return 0;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view entry = e->d_name;
        for (const std::string& name : names) {
            if (!isTemporaryOf(entry, name)) continue;
            struct stat st {};
            // Not followed: a link of that name is not one of ours.
            if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode)) {
                stale.emplace_back(entry);
            }
            break;
        }
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& entry : stale) {
        const std::filesystem::path file = folder / entry;
        if (::unlink(file.c_str()) == 0) {
            ++removed;
        } else {
            Log::Warning("Could not remove the stale temporary file " + file.string() + ": " +
                         ErrnoText(errno));
        }
    }
    if (removed > 0) {
        Log::Info("Removed " + std::to_string(removed) + " temporary file" +
                  (removed == 1 ? "" : "s") + " of interrupted writes in " + folder.string());
    }
    return removed;
}

}  // namespace tw
