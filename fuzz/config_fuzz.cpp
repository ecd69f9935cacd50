// Any bytes as tarnwick.conf: read without a crash; every value is one trimmed line, and
// the settings written back as "key = value" lines read back the same.
#include <cctype>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "platform/app/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tw::Config config;
    config.LoadFile(fuzz::FreshFile(tw::Config::kFileName, input));

    std::string text;
    for (const tw::Config::Key& k : tw::Config::Keys()) {
        const std::string& v = config.Get(k.name);
        if (v.find('\n') != std::string::npos) std::abort();
        if (!v.empty() && (std::isspace(static_cast<unsigned char>(v.front())) ||
                           std::isspace(static_cast<unsigned char>(v.back())))) {
            std::abort();
        }
        text += std::string(k.name) + " = " + v + "\n";
    }
    tw::Config again;
    again.LoadText(text, "written back");
    for (const tw::Config::Key& k : tw::Config::Keys()) {
        if (again.Get(k.name) != config.Get(k.name)) std::abort();
    }
    return 0;
}
