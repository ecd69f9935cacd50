#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/frame_step.h"
#include "platform/render/sprite.h"

namespace tw {

class MappedFile;
class Scene;

// Keeps the pixels of the program's pictures between runs, in one file of the cache
// folder named after the program's own build (the size and time of its file), so a
// rebuilt program never shows old art. A missing, foreign or damaged file only means the
// pictures are drawn again, and the file written anew.
// The file is mapped, not read: stored pictures are used where they lie in it, each on
// pages of its own, so a picture that lives in a texture takes no other memory.
class ArtCache : public FrameStep {
  public:
    explicit ArtCache(std::filesystem::path folder);
    ~ArtCache() override;  // waits for a write still running
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The next picture of this name and size as stored; null when there is none (it must
    // be drawn).
    std::shared_ptr<Sprite> Take(const std::string& name, int width, int height);
    // Notes every picture made, in order, stored or drawn.
    void Note(std::shared_ptr<Sprite> sprite, bool drawn);
    // Once every picture is made: when any had to be drawn, writes the file (and removes
    // the files of other builds) on a thread of its own; the scene's frames then step the
    // cache until it is written, and the drawn pictures move onto the file, so they too
    // take no memory beside their textures.
    void SaveInBackground(Scene& scene);
    void Step() override;
    // The same, at once (or waiting for the background write); then lets go of the
    // pictures it noted.
    void Save();

    const std::filesystem::path& file() const { return file_; }

  private:
    struct Entry {
        int width = 0;
        int height = 0;
        size_t offset = 0;  // of the pixels in the file
    };
    void Load();
    void MoveOntoFile();
    std::string KeyOf(const std::string& name);

    std::filesystem::path folder_;
    std::filesystem::path file_;  // empty when the build cannot be told apart
    bool loaded_ = false;
    bool anyDrawn_ = false;
    std::shared_ptr<const MappedFile> stored_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, int> seen_;  // pictures of each name so far
    std::vector<std::shared_ptr<Sprite>> made_;
    std::future<bool> writing_;  // true once written
    Scene* scene_ = nullptr;     // stepping the cache while it writes
};

}  // namespace tw
