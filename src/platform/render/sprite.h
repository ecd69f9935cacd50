#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// Pixels at each edge of a sprite that keep their size when an image of it is drawn
// sliced (frames, buttons and bars that stretch to any size).
struct SliceBorder {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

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
    const SliceBorder& border() const { return border_; }
    void SetBorder(SliceBorder border) { border_ = border; }

  private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
    uint64_t id_;
    SliceBorder border_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace tw
