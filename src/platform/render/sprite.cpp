/*
 * Holds a picture behind one span that points either into the sprite's own vector or into a mapped
 * file kept open by a shared pointer, so readers need not know which. A sprite can start empty,
 * get its pixels through Fill, and later trade them for a file's through MoveTo.
 */
#include "platform/render/sprite.h"

#include <atomic>

#include "platform/data/mapped_file.h"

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
      own_(std::move(pixels)),
      id_(NextSpriteId()) {
    // A count other than width times height leaves the sprite without pixels, so Fill can still
    // supply them.
    if (!own_.empty() && own_.size() != static_cast<size_t>(width_) * height_) own_.clear();
    pixels_ = own_;
}

Sprite::Sprite(std::string name, int width, int height, std::shared_ptr<const MappedFile> file,
               const uint32_t* pixels)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      file_(std::move(file)),
      id_(NextSpriteId()) {
    if (file_ != nullptr && pixels != nullptr && width_ > 0 && height_ > 0)
        pixels_ = {pixels, static_cast<size_t>(width_) * static_cast<size_t>(height_)};
}

void Sprite::Fill(std::vector<uint32_t> pixels) {
    if (file_ != nullptr || !own_.empty()) return;
    if (pixels.size() != static_cast<size_t>(width_) * height_) return;
    own_ = std::move(pixels);
    pixels_ = own_;
}

void Sprite::MoveTo(std::shared_ptr<const MappedFile> file, const uint32_t* pixels) {
    if (file == nullptr || pixels == nullptr || pixels_.empty()) return;
    file_ = std::move(file);
    pixels_ = {pixels, pixels_.size()};
    // Swapping with an empty vector frees the memory, which clear() would not do; pixels_ has to
    // point elsewhere by now.
    std::vector<uint32_t>().swap(own_);
}

void Sprite::ReleaseMemory() const {
    if (file_ != nullptr && !pixels_.empty()) file_->Release(pixels_.data(), pixels_.size_bytes());
}

}  // namespace tw
