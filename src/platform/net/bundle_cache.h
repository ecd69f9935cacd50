#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/bundle.h"

namespace tw {

class HttpClient;

// The outcome of one bundle request; `done` turns true when it is complete. Shared by the
// cache and the requester, so a completion that arrives late never touches freed memory.
struct BundleRequest {
    bool done = false;
    bool networkError = false;  // no response at all; `error` says why
    std::string error;
    size_t bytesReceived = 0;  // of the response body; 0 when served from the cache
    bool fromCache = false;
    BundleRef bundle;  // none: the response is not a usable bundle (see `whyNoBundle`)
    std::string whyNoBundle;
    // The host answered, but with what can never be a bundle: larger than a bundle may be,
    // or not a zip archive. (A failure or an error status may pass; this will not.)
    bool refused = false;
};

// Bundles by version, downloaded over the HTTP layer and kept in a folder under a name
// made only from the version number ("7.zip"). A request is served from the folder
// without a download when that version is there and readable; a cached file that cannot
// be read is deleted and downloaded again. Nothing is cached by a request itself: the
// requester keeps a bundle with Keep once it has accepted its content, so a bundle that
// turned out wrong is never served again. Downloads and cached files share one size
// limit, Bundle::kMaxArchiveBytes.
class BundleCache {
  public:
    // `http` null: every download fails as a network error. `folder` empty: no caching.
    BundleCache(HttpClient* http, std::filesystem::path folder)
        : http_(http), folder_(std::move(folder)) {}

    // Requests `version` from `url`. A bundle counts as readable when it opens and, with
    // `requiredEntry`, that entry reads whole. A cache hit completes at once; a download
    // completes from a later poll of the HTTP client.
    std::shared_ptr<const BundleRequest> Request(const std::string& url, uint32_t version,
                                                 const std::string& requiredEntry);

    // Stores the bundle as `version`, atomically. False (with a log line) on failure.
    bool Keep(uint32_t version, const Bundle& bundle) const;
    // Removes `version` from the cache, if it is there.
    void Evict(uint32_t version) const;
    std::filesystem::path PathOf(uint32_t version) const;
    const std::filesystem::path& folder() const { return folder_; }

    static constexpr double kTimeoutSeconds = 60;

  private:
    HttpClient* http_;
    std::filesystem::path folder_;
};

}  // namespace tw
