#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// An image made by the program. Pixels are 32-bit ARGB with straight (not
// premultiplied) alpha, row by row from the top. A sprite made for a headless run has a
// size but no pixels.
class Sprite {
  public:
    Sprite(std::string name, int width, int height, std::vector<uint32_t> pixels = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint64_t id() const { return id_; }  // unique for the program's life

  private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace tw
