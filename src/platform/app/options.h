#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// What the command line asks of the program.
struct ProgramOptions {
    bool help = false;
    bool headless = false;
    bool developer = false;         // shows the developer controls
    std::optional<int64_t> frames;  // run this many frames, then exit
    std::optional<float> dt;        // fixed frame time in seconds
    std::optional<uint64_t> seed;   // seed of the shared random source
    std::string dataDir;
    std::string screenshot;                // PNG written from the last frame
    std::vector<std::string> assignments;  // --set KEY=VALUE, in order
};

struct OptionsResult {
    ProgramOptions options;
    std::string error;  // empty when the command line was good
};

OptionsResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace tw
