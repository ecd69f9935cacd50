#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Writes `bytes` as the whole new content of `path`: first into a temporary file in the
// same folder, flushed to disk, then renamed over the old file. A crash or a failed step
// never leaves half a file: on failure the old file is untouched, the temporary file is
// removed, an error line is logged and false is returned. The folder must exist.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that could not be used out of the way, to "<name>.<tag>-<n>" in the same
// folder with the smallest n >= 1 that is free, so an earlier kept file is never
// overwritten. Returns the new path, or nothing (and an error line) when it failed.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path,
                                                   std::string_view tag = "corrupt");

struct FileReadResult {
    enum class Status { Ok, Missing, Error };
    Status status = Status::Missing;
    std::string bytes;  // the content when Ok
    std::string error;  // what went wrong when Error
};

// Reads a whole regular file of at most `maxBytes`. A file that does not exist is Missing
// (the normal first start); anything else that stops the read (a folder in the way, no
// permission, a file larger than the limit) is Error with a readable reason.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace tw
