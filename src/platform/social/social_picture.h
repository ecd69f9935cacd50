#pragma once

#include <filesystem>
#include <string>

#include "platform/social/social_sdk.h"

namespace tw {

// A square profile picture of `side` pixels: the PNG file scaled to fit, or, when the
// file is missing or unreadable, the name's initial drawn on a coloured disc. Without
// pixels (a headless run that draws nothing) only the size is set.
SocialTextureRef LoadSocialPicture(const std::filesystem::path& file, const std::string& name,
                                   int side, bool withPixels);

}  // namespace tw
