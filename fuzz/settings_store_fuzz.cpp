// Any bytes in the settings file's place: the store either loads them or keeps the file
// aside byte for byte, never crashes; what it then writes loads again and is written back
// byte for byte the same.
#include <cstdlib>

#include "fuzz_folder.h"
#include "platform/data/settings_store.h"

namespace {

// Makes the store write its whole content once, leaving its values as they were.
void ForceWrite(tw::SettingsStore& store) {
    if (!store.SetInt("\x01probe", 1) || !store.DeleteKey("\x01probe")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto file = fuzz::FreshFile("settings.json", input);
    const auto kept = fuzz::Folder() / "settings.json.corrupt-1";

    tw::SettingsStore first(file);
    if (std::filesystem::exists(kept)) {
        if (fuzz::ReadAll(kept) != input || std::filesystem::exists(file)) std::abort();
        return 0;
    }
    ForceWrite(first);
    const std::string written = fuzz::ReadAll(file);

    tw::SettingsStore second(file);
    if (std::filesystem::exists(kept)) std::abort();
    ForceWrite(second);
    if (fuzz::ReadAll(file) != written) std::abort();
    return 0;
}
