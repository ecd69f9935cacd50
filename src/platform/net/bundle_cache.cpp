#include "platform/net/bundle_cache.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/data/safe_file.h"
#include "platform/net/http_client.h"

namespace tw {
namespace {

// Why the bundle cannot be used, or "" when it can.
std::string CheckReadable(const Bundle& bundle, const std::string& requiredEntry) {
    if (requiredEntry.empty()) return {};
    Bundle::Entry entry = bundle.ReadText(requiredEntry);
    switch (entry.status) {
        case Bundle::EntryStatus::Ok:
            return {};
        case Bundle::EntryStatus::Missing:
            return "has no entry " + requiredEntry;
        default:
            return "entry " + requiredEntry + " " + entry.error;
    }
}

}  // namespace

std::filesystem::path BundleCache::PathOf(uint32_t version) const {
    return folder_ / (std::to_string(version) + ".zip");
}

std::shared_ptr<const BundleRequest> BundleCache::Request(const std::string& url, uint32_t version,
                                                          const std::string& requiredEntry) {
    auto request = std::make_shared<BundleRequest>();
    if (!folder_.empty()) {
        const std::filesystem::path file = PathOf(version);
        FileReadResult read = ReadWholeFile(file, Bundle::kMaxArchiveBytes);
        if (read.status == FileReadResult::Status::Ok) {
            Result<BundleRef> opened = Bundle::Open(std::move(read.bytes));
            std::string why = opened ? CheckReadable(**opened, requiredEntry) : opened.error;
            if (why.empty()) {
                request->fromCache = true;
                request->bundle = *opened;
                request->done = true;
                return request;
            }
            read.error = why;
            read.status = FileReadResult::Status::Error;
        }
        if (read.status == FileReadResult::Status::Error) {
            Log::Warning("Cached bundle " + file.filename().string() + " cannot be read (" +
                         read.error + "); deleted, downloading it again");
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
    }
    if (http_ == nullptr || url.empty()) {
        request->networkError = true;
        request->error = http_ == nullptr ? "offline: no HTTP client" : "no bundle address";
        request->done = true;
        return request;
    }
    HttpRequest get;
    get.url = url;
    get.timeoutSeconds = kTimeoutSeconds;
    // The reader's own limit: a download it would refuse is not taken in the first place.
    get.maxReplyBytes = Bundle::kMaxArchiveBytes;
    http_->Send(std::move(get), [request](const HttpResponse& response) {
        BundleRequest& r = *request;
        r.done = true;
        if (!response.responded) {
            r.networkError = true;
            r.refused = response.tooLarge;
            r.error = response.error.empty() ? "no response" : response.error;
            return;
        }
        r.bytesReceived = response.body.size();
        if (response.status < 200 || response.status > 299) {
            r.whyNoBundle = "the host answered with HTTP status " + std::to_string(response.status);
            return;
        }
        Result<BundleRef> opened = Bundle::Open(response.body);
        if (!opened) {
            r.whyNoBundle = opened.error;
            r.refused = true;
            return;
        }
        r.bundle = *opened;
    });
    return request;
}

bool BundleCache::Keep(uint32_t version, const Bundle& bundle) const {
    if (folder_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Log::Error("Cannot make the bundle cache folder: " + ec.message());
        return false;
    }
    return WriteFileAtomically(PathOf(version), bundle.bytes());
}

void BundleCache::Evict(uint32_t version) const {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(PathOf(version), ec);
}

}  // namespace tw
