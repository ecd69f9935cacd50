/*
 * Reads, writes and removes the small JSON record of who is logged in. Load checks the whole
 * record before returning it, so a caller gets either a complete session or none, and Save writes
 * the same two fields that Load requires.
 */
#include "platform/social/kept_session.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"
#include "platform/data/json_record.h"
#include "platform/data/safe_file.h"
#include "platform/social/social_sdk.h"

namespace tw {

std::optional<KeptSession> KeptSession::Load(const std::filesystem::path& file) {
    const FileReadResult read = ReadWholeFile(file, kMaxFileBytes);
    if (read.status == FileReadResult::Status::Missing) return std::nullopt;
    if (read.status != FileReadResult::Status::Ok) {
        Log::Warning("social stand-in: the kept session " + file.string() + " cannot be read (" +
                     read.error + "); it is ignored");
        return std::nullopt;
    }
    std::string unread;
    const nlohmann::json root = ParseOutsideJson(read.bytes, unread);
    KeptSession session;
    // Anything but an object stops here, before find is used on it.
    bool valid = root.is_object();
    if (valid) {
        auto id = root.find("user_id");
        auto permissions = root.find("permissions");
        valid = id != root.end() && id->is_string() && IsSocialUserId(id->get<std::string>()) &&
                permissions != root.end() && permissions->is_array();
        if (valid) {
            session.userId = id->get<std::string>();
            for (const nlohmann::json& p : *permissions) {
                // One entry that is not a string rejects the whole record instead of being
                // dropped; an empty array is accepted.
                if (!p.is_string()) {
                    valid = false;
                    break;
                }
                session.permissions.push_back(p.get<std::string>());
            }
        }
    }
    if (!valid) {
        Log::Warning("social stand-in: the kept session " + file.string() +
                     " is not a session record; it is ignored");
        return std::nullopt;
    }
    return session;
}

bool KeptSession::Save(const std::filesystem::path& file) const {
    const nlohmann::json record = {{"user_id", userId}, {"permissions", permissions}};
    return WriteFileAtomically(file, record.dump());
}

void KeptSession::Forget(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw, and a file that is already gone is no error, so
    // logging out without a kept session logs nothing.
    std::filesystem::remove(file, ec);
    if (ec) {
        Log::Warning("social stand-in: cannot remove the kept session " + file.string() + ": " +
                     ec.message());
    }
}

}  // namespace tw
