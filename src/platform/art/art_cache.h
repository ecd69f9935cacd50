#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.h"

namespace tw {

// Keeps the pixels of the program's pictures between runs, in one file of the cache
// folder named after the program's own build (the size and time of its file), so a
// rebuilt program never shows old art. A missing, foreign or damaged file only means the
// pictures are drawn again; the file is then written anew when the program ends.
class ArtCache {
  public:
    explicit ArtCache(std::filesystem::path folder);

    // The stored pixels of the next picture of this name and size, moved out; empty when
    // there are none (it must be drawn).
    std::vector<uint32_t> Take(const std::string& name, int width, int height);
    // Notes every picture made, in order, stored or drawn.
    void Note(SpriteRef sprite, bool drawn);
    // Writes the file when any picture had to be drawn, and removes the files of other
    // builds. Then lets go of the pictures it noted.
    void Save();

    const std::filesystem::path& file() const { return file_; }

  private:
    struct Entry {
        int width = 0;
        int height = 0;
        size_t offset = 0;  // of the pixels in bytes_
    };
    void Load();
    std::string KeyOf(const std::string& name);

    std::filesystem::path folder_;
    std::filesystem::path file_;  // empty when the build cannot be told apart
    bool loaded_ = false;
    bool anyDrawn_ = false;
    std::string bytes_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, int> seen_;  // pictures of each name so far
    std::vector<SpriteRef> made_;
};

}  // namespace tw
