#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Writes `bytes` as the whole new content of `path`: first into a temporary file in the
// same folder, flushed to disk, then renamed over the old file. A crash or a failed step
// never leaves half a file: on failure the old file is untouched, the temporary file is
// removed, an error line is logged and false is returned. The folder must exist.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that could not be used out of the way, to "<name>.<tag>-<n>" in the same
// folder with the smallest n >= 1 that is free, so an earlier kept file is never
// overwritten. Returns the new path, or nothing (and an error line) when it failed: the
// folder refused, or all n up to kMaxKeptFiles are taken.
constexpr int kMaxKeptFiles = 10000;
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view tag = "corrupt");

struct FileReadResult {
    // Unopenable: the name is there but the file cannot be opened (no permission, a loop
    // of links); Error: it was found but is not a regular file, is larger than the limit
    // or failed while being read.
    enum class Status { Ok, Missing, Unopenable, Error };
    Status status = Status::Missing;
    std::string bytes;  // the content when Ok
    std::string error;  // what went wrong otherwise
};

// Reads a whole regular file of at most `maxBytes`. A file that does not exist is Missing
// (the normal first start). The type is checked before anything is read and the file is
// opened without waiting, so a pipe or a device in its place never blocks the caller.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Removes the temporary files that interrupted writes of the named files left in `folder`
// ("<name>.tmp-XXXXXX", as WriteFileAtomically names them); only regular files of exactly
// that form are removed. Call it only while no other writer uses the folder. Returns how
// many were removed; each one that cannot be removed is logged.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              const std::vector<std::string>& names);

}  // namespace tw
