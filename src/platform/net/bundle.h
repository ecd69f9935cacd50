#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/result.h"

namespace tw {

// A packed resource archive (a zip file) held in memory. Entries are only ever read into
// memory by their exact name; nothing is extracted to disk, so names such as
// "../x" or "/etc/x" never reach the file system.
class Bundle {
  public:
    static constexpr size_t kMaxArchiveBytes = 8u << 20;  // larger archives are refused
    static constexpr size_t kMaxEntryBytes = 256u << 10;  // declared and real size of an entry

    // The archive in `bytes`; fails with the reason when it is too large or not a zip
    // archive with a sound central directory.
    static Result<std::shared_ptr<const Bundle>> Open(std::string bytes);

    enum class EntryStatus { Ok, Missing, TooLarge, Unreadable };
    struct Entry {
        EntryStatus status = EntryStatus::Missing;
        std::string text;   // the whole entry when Ok
        std::string error;  // the reason when TooLarge or Unreadable
    };
    // The entry named exactly `name` (case and path as stored), read whole and checked
    // against its checksum.
    Entry ReadText(std::string_view name) const;

    const std::string& bytes() const { return bytes_; }

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

  private:
    struct Archive;
    explicit Bundle(std::string bytes);
    std::string bytes_;
    std::unique_ptr<Archive> archive_;
};

using BundleRef = std::shared_ptr<const Bundle>;

}  // namespace tw
