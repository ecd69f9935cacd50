#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tw {

// A whole regular file mapped read-only into memory, so its bytes are used where they
// lie instead of being read into a copy. The file must not be changed in place while it
// is mapped: the program's own files are only ever replaced by a rename (see
// WriteFileAtomically), which leaves a mapping of the old file as it was.
class MappedFile {
  public:
    // The file, or null when it is missing, empty, not a regular file, larger than
    // `maxBytes` or cannot be opened or mapped; `error` then says why (empty when missing).
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path,
                                                  std::size_t maxBytes, std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Gives back the memory of the whole pages inside [at, at + bytes): the bytes stay
    // readable and come back from the file when read again.
    void Release(const void* at, std::size_t bytes) const;

  private:
    MappedFile(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const uint8_t* data_;
    std::size_t size_;
};

}  // namespace tw
