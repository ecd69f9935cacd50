#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw {

class MappedFile;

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
// size but no pixels. The pixels are its own, or they lie in a mapped file (stored
// pictures), which the sprite keeps open.
class Sprite {
  public:
    Sprite(std::string name, int width, int height, std::vector<uint32_t> pixels = {});
    // width x height pixels at `pixels`, inside `file`.
    Sprite(std::string name, int width, int height, std::shared_ptr<const MappedFile> file,
           const uint32_t* pixels);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    std::span<const uint32_t> pixels() const { return pixels_; }
    // Called once the pixels live in a texture: pixels that lie in a file stop taking
    // memory (they are read from the file again if needed); the sprite's own are kept.
    void ReleaseMemory() const;

    // Gives a sprite made without pixels its pixels, before anything reads it (the art
    // book draws on other threads).
    void Fill(std::vector<uint32_t> pixels);
    // The sprite's own pixels (made in this run), not a file's.
    bool ownsPixels() const { return !own_.empty(); }
    // Lets the sprite's own pixels go for the same pixels at `pixels` inside `file`.
    void MoveTo(std::shared_ptr<const MappedFile> file, const uint32_t* pixels);

    // The pixels are referred to where they lie, so a sprite is never copied.
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    uint64_t id() const { return id_; }  // unique for the program's life
    const SliceBorder& border() const { return border_; }
    void SetBorder(SliceBorder border) { border_ = border; }

  private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> own_;
    std::shared_ptr<const MappedFile> file_;
    std::span<const uint32_t> pixels_;
    uint64_t id_;
    SliceBorder border_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace tw
