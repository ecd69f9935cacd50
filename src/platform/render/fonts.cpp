/*
 * Finds the regular and bold faces on disk at construction, then opens each size on first request
 * and keeps the result until destruction.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"

namespace tw {
namespace {

// The first directory that has the file wins; an empty result makes Get skip opening.
std::string FindFace(const char* file) {
    const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
    for (const char* d : dirs) {
        std::filesystem::path p = std::filesystem::path(d) / file;
        // With an error code, exists reports a failed lookup as false instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return {};
}

}  // namespace

Fonts::Fonts()
    : regularPath_(FindFace("DejaVuSans.ttf")), boldPath_(FindFace("DejaVuSans-Bold.ttf")) {
    if (boldPath_.empty()) boldPath_ = regularPath_;
}

// Must run before TTF_Quit, while SDL_ttf can still close fonts.
Fonts::~Fonts() {
    for (auto& [key, font] : open_) {
        if (font != nullptr) TTF_CloseFont(font);
    }
}

TTF_Font* Fonts::Get(int size, bool bold) {
    // Clamped before the key is built, so sizes 2 and 4 share one entry.
    size = std::clamp(size, 4, 400);
    auto key = std::make_pair(size, bold);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const std::string& path = bold ? boldPath_ : regularPath_;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (font == nullptr && !reported_) {
        reported_ = true;
        Log::Error(
            "the DejaVu font could not be opened (is fonts-dejavu-core installed?); texts are not "
            "drawn");
    }
    // A null is stored too, so a failed size is not retried.
    open_[key] = font;
    return font;
}

}  // namespace tw
