#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/social/social_sdk.h"

namespace tw {

// The largest picture file read; a bigger one is drawn as the initial.
constexpr size_t kMaxSocialPictureBytes = size_t{4} << 20;

// A square profile picture of `side` pixels: the PNG file scaled to fit, or, when the
// file is missing, not a regular file, over kMaxSocialPictureBytes or not a picture, the
// name's initial drawn on a coloured disc (with one log line). Without pixels (a headless
// run that draws nothing) only the size is set and no file is read.
SocialTextureRef LoadSocialPicture(const std::filesystem::path& file, const std::string& name,
                                   int side, bool withPixels);

}  // namespace tw
