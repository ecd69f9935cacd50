#include "platform/data/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path,
                                                   std::size_t maxBytes, std::string& error) {
    error.clear();
    // Opened without waiting, and the type checked on what was opened: a pipe or a
    // device in its place never blocks or maps.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) error = std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
    } else if (size == 0) {
        error = "empty";
    } else if (size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
    }
    if (!error.empty()) {
        ::close(fd);
        return nullptr;
    }
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    int mapError = errno;
    ::close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) {
        error = std::strerror(mapError);
        return nullptr;
    }
    // Read in parts, where needed: no reading ahead of what is used.
    ::madvise(data, size, MADV_RANDOM);
    return std::shared_ptr<const MappedFile>(
        new MappedFile(static_cast<const uint8_t*>(data), size));
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<uint8_t*>(data_), size_);
}

void MappedFile::Release(const void* at, std::size_t bytes) const {
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(at);
    const auto base = reinterpret_cast<uintptr_t>(data_);
    if (start < base || bytes > size_ || start - base > size_ - bytes) return;
    const uintptr_t from = (start + page - 1) / page * page;
    const uintptr_t to = (start + bytes) / page * page;
    if (to <= from) return;
    // A private read-only mapping of a file: dropped pages are read from the file again.
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace tw
