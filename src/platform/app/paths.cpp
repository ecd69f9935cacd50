/*
 * Works out where the data, cache and config folders lie, and creates the first two on request.
 * Resolve only computes paths and creates nothing. The two create calls fail differently: the one
 * for data returns false to the caller, while the one for the cache empties its path, which from
 * then on means no cache.
 */
#include "platform/app/paths.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace tw {
namespace {

// An unset, empty or relative variable falls back to HOME; without HOME the result lies below the
// current directory, as in "./.cache/tarnwick".
std::filesystem::path XdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // XDG requires absolute paths; a relative one is ignored.
    if (value != nullptr && value[0] == '/') return std::filesystem::path(value) / "tarnwick";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home != nullptr && home[0] != '\0') ? home : ".";
    return base / fallbackBelowHome / "tarnwick";
}

}  // namespace

Paths Paths::Resolve(const std::string& dataDirOverride) {
    Paths p;
    if (!dataDirOverride.empty()) {
        p.dataDir = dataDirOverride;
        p.cacheDir = p.dataDir / "cache";
        p.configDir = p.dataDir;
        return p;
    }
    p.dataDir = XdgFolder("XDG_DATA_HOME", ".local/share");
    p.cacheDir = XdgFolder("XDG_CACHE_HOME", ".cache");
    p.configDir = XdgFolder("XDG_CONFIG_HOME", ".config");
    return p;
}

bool Paths::CreateDataFolder() const {
    std::error_code ec;
    // With an error code this overload reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("cannot create the folder " + dataDir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

void Paths::CreateCacheFolder() {
    if (cacheDir.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(cacheDir, ec);
    if (ec) {
        Log::Warning("cannot create the cache folder " + cacheDir.string() + ": " + ec.message() +
                     "; downloads are not cached");
        cacheDir.clear();
    }
}

}  // namespace tw
