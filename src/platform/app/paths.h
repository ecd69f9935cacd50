#pragma once

#include <filesystem>
#include <string>

namespace tw {

// The folders the program keeps its files in.
struct Paths {
    std::filesystem::path dataDir;    // the save file and the settings
    std::filesystem::path cacheDir;   // downloaded bundles and pictures; empty: no cache
    std::filesystem::path configDir;  // tarnwick.conf

    // XDG folders ($XDG_DATA_HOME/tarnwick, else ~/.local/share/tarnwick; the same for
    // cache and config). A data folder given on the command line holds everything: the
    // cache goes to its "cache" folder and the config file is looked for in it.
    static Paths Resolve(const std::string& dataDirOverride);

    // Creates the data folder; false (with a log line) when it cannot.
    bool CreateDataFolder() const;
    // Creates the cache folder, which is optional: when it cannot be made, one warning is
    // logged and cacheDir is cleared, so downloads go uncached.
    void CreateCacheFolder();
};

}  // namespace tw
