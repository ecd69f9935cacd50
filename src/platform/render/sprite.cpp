#include "platform/render/sprite.h"

#include <atomic>

namespace tw {
namespace {
uint64_t NextSpriteId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<uint32_t> pixels)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(pixels)),
      id_(NextSpriteId()) {
    if (!pixels_.empty() && pixels_.size() != static_cast<size_t>(width_) * height_)
        pixels_.clear();
}

}  // namespace tw
